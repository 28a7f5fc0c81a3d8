#pragma once

#include "dialogs/areas/ShapePickerDlg.h"

// Picks one of the map's polygon markers.
class CDlgAreaPoligon : public CShapeChooserDlg
{
public:
    CDlgAreaPoligon();

    // After OK: the vertices as the operator accepted them, or nothing.
    MapPointList GetPoints() const { return GetChosenRow() ? m_vertices : MapPointList{}; }

private:
    std::vector<MapShapeEntry> LoadShapes() const override;
    bool EditPoints(const MapPointList& points, const CString& title) override;

    MapPointList m_vertices;
};
