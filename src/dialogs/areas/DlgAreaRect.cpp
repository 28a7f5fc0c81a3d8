#include "dialogs/areas/DlgAreaRect.h"

#include "dialogs/areas/Coordinates.h"
#include "resources/AreasIds.h"
#include "uikit/popup/DlgMsgTip.h"

#include <algorithm>

namespace
{
constexpr GridColumn kColumns[]{
    kNameColumn,
    {{Text::FirstCornerPrefix, L"", Text::Latitude}, kLatitudeRule},
    {{Text::FirstCornerPrefix, L"", Text::Longitude}, kLongitudeRule},
    {{Text::SecondCornerPrefix, L"", Text::Latitude}, kLatitudeRule},
    {{Text::SecondCornerPrefix, L"", Text::Longitude}, kLongitudeRule},
};
constexpr int kFirstCornerColumn = 1;
constexpr int kSecondCornerColumn = 3;
} // namespace

CDlgAreaRect::CDlgAreaRect()
    : CShapePickerDlg(IDD_AREA_RECTANGLE_PICKER, Localize(Text::ChooseArea), kColumns, AreaHint())
{
}

void CDlgAreaRect::FillList()
{
    std::vector<MapShapeEntry> markers = LoadMarkers(MARKER_TYPE_RECT);
    std::ranges::reverse(markers);
    for (const MapShapeEntry& marker : markers)
    {
        const MapPoint& first = marker.points.front();
        const MapPoint second = marker.points.size() > 1 ? marker.points[1] : MapPoint{};
        AddShapeRow({marker.name, first.latitude, first.longitude, second.latitude, second.longitude});
    }
}

// An empty cell would be sent as 0, and stretch the area to the equator or the zero meridian.
bool CDlgAreaRect::RequireBothCorners(int row) const
{
    for (int column = kFirstCornerColumn; column < std::ssize(kColumns); ++column)
    {
        if (m_list.GetItemText(row, column).IsEmpty())
        {
            ShowMsgTip(kColumns[column].title.Resolve() + Localize(Text::MustNotBeEmpty));
            return false;
        }
    }
    return true;
}

bool CDlgAreaRect::AcceptRow(int row)
{
    const MapPointList corners{PointAt(row, kFirstCornerColumn), PointAt(row, kSecondCornerColumn)};
    if (!RequireBothCorners(row) || !CheckSameHemisphere(ShareHemispheres(corners)))
        return false;

    m_ptsChosen = corners;
    return true;
}
