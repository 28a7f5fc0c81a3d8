#include "dialogs/areas/DlgSetupThread.h"

#include "dialogs/areas/DlgThreadSelect.h"
#include "resources/AreasIds.h"
#include "uikit/popup/DlgMsgTip.h"

#include <algorithm>

namespace
{
// So many always fit a request. Text::RouteTruncated names the number too.
constexpr size_t kMaxPointsSent = 15;

constexpr FlagBox kAttributes[]{
    {IDC_AREA_BY_TIME, Text::ByTime, AREA_ATTR_BY_TIME},
    {IDC_AREA_IN_TO_DRIVER, Text::RouteEnterAlertsDriver, AREA_ATTR_IN_TO_DRIVER},
    {IDC_AREA_IN_TO_PLATFORM, Text::RouteEnterAlertsPlatform, AREA_ATTR_IN_TO_PLATFORM},
    {IDC_AREA_OUT_TO_DRIVER, Text::RouteLeaveAlertsDriver, AREA_ATTR_OUT_TO_DRIVER},
    {IDC_AREA_OUT_TO_PLATFORM, Text::RouteLeaveAlertsPlatform, AREA_ATTR_OUT_TO_PLATFORM},
};
constexpr NumberField kRouteId{
    .edit = IDC_ROUTE_ID, .label = Text::RouteId, .maxChars = 3, .range = kByteRange, .start = L"0"};
constexpr Caption kCaptions[]{
    {IDC_ROUTE_ATTRIBUTES_GROUP, Text::RouteAttributes},
    {IDC_ROUTE_SELECT_LABEL, Text::ChooseRoute},
};

Json::Value ToJson(const RoutePoint& point)
{
    Json::Value json;
    JsonSetInt(json, "PID", point.PID);
    JsonSetInt(json, "LID", point.LID);
    JsonSetInt(json, "WD", point.WD);
    JsonSetInt(json, "JD", point.JD);
    JsonSetInt(json, "LW", point.LW);
    JsonSetInt(json, "LDA", point.LDA);
    JsonSetInt(json, "DOR", point.DOR);
    JsonSetInt(json, "DLS", point.DLS);
    JsonSetInt(json, "MSPD", point.MSPD);
    JsonSetInt(json, "LST", point.LST);
    return json;
}
} // namespace

CDlgSetupThread::CDlgSetupThread() : CShapeFormDlg(0x8606, Text::ChooseRoute, TimeOfDay::Now) {}

BOOL CDlgSetupThread::OnInitDialog()
{
    CShapeFormDlg::OnInitDialog();
    Add(kAttributes, kRouteId, kCaptions);
    KeepEnabled({kRouteId.edit});
    return TRUE;
}

void CDlgSetupThread::OnSelectShape()
{
    CDlgThreadSelect chooser;
    SetCursor(LoadCursor(nullptr, IDC_ARROW)); // or the button's hand stays while the lines load
    if (chooser.DoModal() != IDOK)
        return;

    m_route = chooser.GetRoutePoints();
    ShowChosenName(chooser.GetChosenName());
}

// Every failure gets its tip, not only the first.
BOOL CDlgSetupThread::CheckInput()
{
    const bool filled = RequireFilled({kRouteId});
    const bool chosen = RequireChosen(!m_route.empty());
    const bool ordered = RequireTimeOrder();
    return filled && chosen && ordered && ConfirmLength();
}

bool CDlgSetupThread::ConfirmLength() const
{
    return m_route.size() <= kMaxPointsSent || ShowMsgTip(Localize(Text::RouteTruncated), MSGTIP_OKCANCEL) == IDOK;
}

Json::Value CDlgSetupThread::BuildRequest()
{
    const std::span sent(m_route.data(), std::min(m_route.size(), kMaxPointsSent));

    Json::Value body;
    JsonSetInt(body, "ATTR", FlagsOf(kAttributes));
    JsonSetInt(body, "ID", NumberOf(kRouteId));
    for (const RoutePoint& point : sent)
        JsonAppend(body, "PAR", ToJson(point));
    JsonSetInt(body, "PCT", static_cast<int>(sent.size()));
    SetTimeSpan(body);
    return body;
}
