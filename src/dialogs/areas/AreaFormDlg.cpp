#include "dialogs/areas/AreaFormDlg.h"

#include "dialogs/areas/Coordinates.h"
#include "resources/AreasIds.h"

namespace
{
constexpr int AREA_SETUP_UPDATE = 0;
constexpr int AREA_SETUP_APPEND = 1;
constexpr int AREA_SETUP_MODIFY = 2;

constexpr RadioButton kSetupButtons[]{
    {IDC_AREA_UPDATE, Text::AreaUpdate, AREA_SETUP_UPDATE},
    {IDC_AREA_APPEND, Text::AreaAppend, AREA_SETUP_APPEND},
    {IDC_AREA_MODIFY, Text::AreaModify, AREA_SETUP_MODIFY},
};
constexpr RadioGroup kSetup{.buttons = kSetupButtons, .start = AREA_SETUP_UPDATE};
constexpr Caption kSetupGroup{IDC_AREA_SETUP_GROUP, Text::AreaSetType};

constexpr FlagBox kAttributes[]{
    {IDC_AREA_BY_TIME, Text::ByTime, AREA_ATTR_BY_TIME},
    {IDC_AREA_SPEED_LIMIT, Text::SpeedLimit, AREA_ATTR_SPEED_LIMIT},
    {IDC_AREA_IN_TO_DRIVER, Text::AreaEnterAlertsDriver, AREA_ATTR_IN_TO_DRIVER},
    {IDC_AREA_IN_TO_PLATFORM, Text::AreaEnterAlertsPlatform, AREA_ATTR_IN_TO_PLATFORM},
    {IDC_AREA_OUT_TO_DRIVER, Text::AreaLeaveAlertsDriver, AREA_ATTR_OUT_TO_DRIVER},
    {IDC_AREA_OUT_TO_PLATFORM, Text::AreaLeaveAlertsPlatform, AREA_ATTR_OUT_TO_PLATFORM},
    {IDC_AREA_SOUTH, Text::SouthLatitude, AREA_ATTR_SOUTH},
    {IDC_AREA_WEST, Text::WestLongitude, AREA_ATTR_WEST},
};

constexpr NumberField ByteField(int edit, Text label)
{
    return {.edit = edit, .label = label, .maxChars = 3, .range = kByteRange, .start = L"0"};
}
constexpr NumberField kAreaId = ByteField(IDC_AREA_ID, Text::AreaId);
constexpr NumberField kMaxSpeed = ByteField(IDC_AREA_MAX_SPEED, Text::MaxSpeed);
constexpr NumberField kDuration = ByteField(IDC_AREA_DURATION, Text::OverspeedDuration);

constexpr Caption kCaptions[]{
    {IDC_AREA_ATTRIBUTES_GROUP, Text::AreaAttributes},
    {IDC_AREA_SELECT_LABEL, Text::AreaLocation},
    {IDC_AREA_DURATION_UNIT, Text::UnitSeconds},
};
} // namespace

BOOL CAreaFormDlg::OnInitDialog()
{
    CShapeFormDlg::OnInitDialog();
    Add(kAttributes, kAreaId, kMaxSpeed, kDuration, kCaptions);
    return TRUE;
}

void CAreaFormDlg::AddSetupType()
{
    Add(kSetupGroup, kSetup);
}

void CAreaFormDlg::TakeArea(const MapPointList& points, const CString& name)
{
    m_points = points;
    ShowChosenName(name);
    if (points.empty())
        return;

    // Only a proposal: what is sent is what the boxes show by then.
    const Hemispheres hemispheres = HemispheresOf(points);
    SetChecked(IDC_AREA_SOUTH, hemispheres.south);
    SetChecked(IDC_AREA_WEST, hemispheres.west);
}

// The speed and the times are sent, and so checked, even where the attributes say that they do not apply.
BOOL CAreaFormDlg::CheckInput()
{
    return RequireFilled({kAreaId}) && RequireChosen(!m_points.empty()) && CheckOwnFields()
           && RequireFilled({kMaxSpeed, kDuration}) && RequireTimeOrder();
}

int CAreaFormDlg::GetAreaAttr() const
{
    return FlagsOf(kAttributes);
}

Json::Value CAreaFormDlg::BuildItem() const
{
    Json::Value item;
    JsonSetInt(item, "ATTR", GetAreaAttr());
    JsonSetInt(item, "ID", NumberOf(kAreaId));
    SetTimeSpan(item);
    JsonSetInt(item, "MSPD", NumberOf(kMaxSpeed));
    JsonSetInt(item, "OSTM", NumberOf(kDuration));
    return item;
}

void CAreaFormDlg::SetPoint(Json::Value& item, const char* latitudeKey, const char* longitudeKey, const MapPoint& point)
{
    JsonSetInt(item, latitudeKey, EncodeCoordinate(point.latitude));
    JsonSetInt(item, longitudeKey, EncodeCoordinate(point.longitude));
}

Json::Value CAreaFormDlg::BuildSetupList(const Json::Value& item) const
{
    Json::Value body;
    JsonSetInt(body, "Setup", ValueOf(kSetup));
    JsonSetInt(body, "Count", 1);
    JsonAppend(body, "Item", item);
    return body;
}
