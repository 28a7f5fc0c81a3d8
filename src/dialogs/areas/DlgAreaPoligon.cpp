#include "dialogs/areas/DlgAreaPoligon.h"

#include "dialogs/areas/DlgPoligonInfo.h"
#include "resources/AreasIds.h"

CDlgAreaPoligon::CDlgAreaPoligon() : CShapeChooserDlg(IDD_AREA_POLYGON_PICKER, Text::ChooseArea) {}

std::vector<MapShapeEntry> CDlgAreaPoligon::LoadShapes() const
{
    return LoadMarkers(MARKER_TYPE_POLYGON);
}

bool CDlgAreaPoligon::EditPoints(const MapPointList& points, const CString& title)
{
    CDlgPoligonInfo editor(points, title);
    if (editor.DoModal() != IDOK)
        return false;

    m_vertices = editor.GetPoints();
    return true;
}
