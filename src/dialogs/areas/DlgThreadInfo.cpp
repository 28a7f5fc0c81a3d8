#include "dialogs/areas/DlgThreadInfo.h"

#include "dialogs/areas/Coordinates.h"
#include "resources/AreasIds.h"

#include <algorithm>
#include <cstdlib>

namespace
{
enum Column
{
    kPoint,
    kSectionId,
    kLatitude,
    kLongitude,
    kWidth,
    kSectionAttribute,
    kMaxDrivingTime,
    kMinDrivingTime,
    kMaxSpeed,
    kOverspeedDuration,
    kColumnCount
};

constexpr CellRule Spelt(CellRule rule, const wchar_t* rangeText)
{
    rule.rangeText = rangeText;
    return rule;
}

constexpr CellRule kByteRule{.range = kByteRange, .maxChars = 3};
constexpr CellRule kWordRule{.range = kWordRange, .maxChars = 5};

constexpr GridColumn kColumns[kColumnCount]{
    {{Text::PointPrefix, L"ID"}},
    {Text::SectionId, kByteRule},
    {Text::Latitude, Spelt(kLatitudeRule, L"-90.0~90.0")},
    {Text::Longitude, Spelt(kLongitudeRule, L"-180.0~180.0")},
    {Text::SectionWidth, kByteRule},
    {Text::SectionAttribute},
    {Text::SectionMaxDrivingTime, kWordRule},
    {Text::SectionMinDrivingTime, kWordRule},
    {Text::SectionMaxSpeed, CellRule{.range = {0, 300}, .maxChars = 3}},
    {Text::OverspeedDuration, kByteRule},
};

constexpr Choice kSectionChecks[]{
    {Text::DrivingTime, SECTION_ATTR_DRIVING_TIME},
    {Text::SpeedLimit, SECTION_ATTR_SPEED_LIMIT},
    {Text::DrivingTimeAndSpeedLimit, SECTION_ATTR_DRIVING_TIME | SECTION_ATTR_SPEED_LIMIT},
};
} // namespace

CDlgThreadInfo::CDlgThreadInfo(const MapPointList& line, const CString& title)
    : CGridPopupDlg(IDD_ROUTE_POINT_EDITOR, title, kColumns,
                    Localize(Text::EditCellHint) + L"," + Localize(Text::SameHemispheres)),
      m_ptsInput(line)
{
    for (const Choice& check : kSectionChecks)
        m_saSectionAttr.push_back(check.text.Resolve());
}

void CDlgThreadInfo::FillList()
{
    const CString prefix = Localize(Text::PointPrefix);
    for (int count = 0; const MapPoint& point : m_ptsInput)
    {
        const CString number = CString::Format(L"%d", ++count);
        const int row = AddRow(
            {prefix + number, number, point.latitude, point.longitude, L"100", L"", L"1200", L"600", L"100", L"20"});
        m_list.SetComboBox(row, kSectionAttribute, &m_saSectionAttr);
    }
}

bool CDlgThreadInfo::Accept()
{
    const MapPointList points = PointsIn(kLatitude);
    if (!CheckSameHemisphere(NeighboursShareHemispheres(points)))
        return false;

    for (int row = 0; const MapPoint& point : points)
        m_route.push_back(ReadRow(row++, point));
    return true;
}

RoutePoint CDlgThreadInfo::ReadRow(int row, const MapPoint& point) const
{
    const auto number = [&](Column column) { return _wtoi(m_list.GetItemText(row, column)); };
    return {.PID = row,
            .LID = number(kSectionId),
            .WD = EncodeCoordinate(point.latitude),
            .JD = EncodeCoordinate(point.longitude),
            .LW = static_cast<std::uint8_t>(number(kWidth)),
            .LDA = static_cast<std::uint8_t>(SectionAttribute(row, point)),
            .DOR = static_cast<std::uint16_t>(number(kMaxDrivingTime)),
            .DLS = static_cast<std::uint16_t>(number(kMinDrivingTime)),
            .MSPD = static_cast<std::uint16_t>(number(kMaxSpeed)),
            .LST = static_cast<std::uint8_t>(number(kOverspeedDuration))};
}

int CDlgThreadInfo::SectionAttribute(int row, const MapPoint& point) const
{
    const auto shown = std::ranges::find(m_saSectionAttr, m_list.GetItemText(row, kSectionAttribute));
    const int checks = shown != m_saSectionAttr.end() ? kSectionChecks[shown - m_saSectionAttr.begin()].value : 0;
    const Hemispheres hemispheres = HemispheresOf(point);
    return checks | (hemispheres.south ? SECTION_ATTR_SOUTH : 0) | (hemispheres.west ? SECTION_ATTR_WEST : 0);
}
