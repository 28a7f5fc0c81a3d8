#include "dialogs/areas/DlgThreadSelect.h"

#include "dialogs/areas/DlgThreadInfo.h"
#include "resources/AreasIds.h"

CDlgThreadSelect::CDlgThreadSelect() : CShapeChooserDlg(IDD_ROUTE_CHOOSER, Text::ChooseRoute) {}

std::vector<MapShapeEntry> CDlgThreadSelect::LoadShapes() const
{
    return LoadMapLines();
}

bool CDlgThreadSelect::EditPoints(const MapPointList& points, const CString& title)
{
    CDlgThreadInfo editor(points, title);
    if (editor.DoModal() != IDOK)
        return false;

    m_route = editor.GetRoutePoints();
    return true;
}
