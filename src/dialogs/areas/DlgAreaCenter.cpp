#include "dialogs/areas/DlgAreaCenter.h"

#include "resources/AreasIds.h"

namespace
{
constexpr GridColumn kColumns[]{kNameColumn, {Text::Latitude, kLatitudeRule}, {Text::Longitude, kLongitudeRule}};
constexpr int kCenterColumn = 1;
} // namespace

CDlgAreaCenter::CDlgAreaCenter()
    : CShapePickerDlg(IDD_AREA_CENTER_PICKER, Localize(Text::ChooseArea), kColumns, PointHint())
{
}

void CDlgAreaCenter::FillList()
{
    for (const MapShapeEntry& marker : LoadMarkers(MARKER_TYPE_POINT))
        AddShapeRow({marker.name, marker.points.front().latitude, marker.points.front().longitude});
}

bool CDlgAreaCenter::AcceptRow(int row)
{
    m_ptsChosen = {PointAt(row, kCenterColumn)};
    return true;
}
