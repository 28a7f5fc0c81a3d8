#include "dialogs/recorder/DlgGatherRecord.h"

#include "channel/Reply.h"
#include "dialogs/recorder/RecorderReport.h"
#include "dialogs/recorder/RecorderWords.h"
#include "host/Haldricu.h"
#include "resources/RecorderIds.h"
#include "uikit/popup/DlgMsgTip.h"

namespace
{
constexpr Choice kBlocks[]{
    {Text::CollectDriver, kGetDriver},
    {Text::CollectClock, kGetClock},
    {Text::CollectMileage360Hours, kGetMileage360Hours},
    {Text::CollectCoefficient, kGetCoefficient},
    {Text::CollectSpeeds360Hours, kGetSpeeds360Hours},
    {Text::CollectVehicle, kGetVehicle},
    {Text::CollectAccidentData, kGetAccidentData},
    {Text::CollectMileage2Days, kGetMileage2Days},
    {Text::CollectSpeeds2Days, kGetSpeeds2Days},
    {Text::CollectOvertimeDriving, kGetOvertimeDriving},
};

constexpr ComboField kBlock{.combo = IDC_REC_BLOCK, .label = Text::InformationType, .choices = kBlocks};
constexpr Caption kOutputGroup{IDC_REC_OUTPUT_GROUP, Text::CollectedData};

// In dialog units. A report's second column follows up to three tabs; with all three stops beyond the first column,
// it stays straight however wide the labels and values are.
constexpr int kTabStops[]{130, 134, 138};
} // namespace

CDlgGatherRecord::CDlgGatherRecord()
    : CFormDlg({.command = 0x8700, .closeBy = CloseBy::Posting, .sendButton = IDC_BTN_GET, .sendCaption = Text::Get})
{
}

BOOL CDlgGatherRecord::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kBlock, kOutputGroup);
    DisableWhileSending(IDC_REC_OUTPUT);
    ::SendMessage(GetDlgItem(IDC_REC_OUTPUT), EM_SETTABSTOPS, std::size(kTabStops),
                  reinterpret_cast<LPARAM>(kTabStops));
    return TRUE;
}

Json::Value CDlgGatherRecord::BuildRequest()
{
    return RecorderBody(ValueOf(kBlock));
}

void CDlgGatherRecord::OnCmdResult(int nErr, const char* pszJson)
{
    Json::Value reply;
    if (nErr != 0)
        ShowFailure(nErr, pszJson);
    else if (JsonFromText(pszJson, &reply))
        OnShowRecord(reply);
    EnableControls(TRUE);
}

void CDlgGatherRecord::OnShowRecord(const Json::Value& reply)
{
    if (const int error = ErrorOf(reply))
    {
        ShowMsgTip(IDIRErrorString(error), MSGTIP_OK);
        return;
    }

    // The reply does not say which block it holds, but the choice has been disabled since the request.
    const CString report = RecorderReport(ValueOf(kBlock), reply);
    ShowMsgTipId(Text::DataReceived);
    SetText(IDC_REC_OUTPUT, report);
}
