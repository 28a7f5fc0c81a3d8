#include "dialogs/recorder/DlgSetupTime.h"

#include "dialogs/recorder/RecorderWords.h"
#include "resources/RecorderIds.h"

namespace
{
constexpr TimeField kClock{.date = IDC_REC_DATE, .time = IDC_REC_TIME, .label = Text::Date, .fullYear = true};
constexpr Caption kCaptions[]{{IDC_REC_CLOCK_HEADING, Text::RecorderClock}, {IDC_REC_TIME_LABEL, Text::Time}};
} // namespace

CDlgSetupTime::CDlgSetupTime() : CFormDlg(kRecorderParamForm) {}

BOOL CDlgSetupTime::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kClock, kCaptions);
    return TRUE;
}

Json::Value CDlgSetupTime::BuildRequest()
{
    const COleDateTime date = PickedIn(kClock.date);
    const COleDateTime time = PickedIn(kClock.time);

    Json::Value body = RecorderBody(kSetClock);
    JsonSetInt(body, "YEAR", date.GetYear());
    JsonSetInt(body, "MONTH", date.GetMonth());
    JsonSetInt(body, "DAY", date.GetDay());
    JsonSetInt(body, "HOUR", time.GetHour());
    JsonSetInt(body, "MIN", time.GetMinute());
    JsonSetInt(body, "SEC", time.GetSecond());
    return body;
}
