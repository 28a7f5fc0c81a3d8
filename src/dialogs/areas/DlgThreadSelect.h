#pragma once

#include "dialogs/areas/RoutePoint.h"
#include "dialogs/areas/ShapePickerDlg.h"

// Picks one of the map's lines for a route.
class CDlgThreadSelect : public CShapeChooserDlg
{
public:
    CDlgThreadSelect();

    // After OK: the turning points as the operator accepted them, or nothing.
    RoutePointList GetRoutePoints() const { return GetChosenRow() ? m_route : RoutePointList{}; }

private:
    std::vector<MapShapeEntry> LoadShapes() const override;
    bool EditPoints(const MapPointList& points, const CString& title) override;

    RoutePointList m_route;
};
