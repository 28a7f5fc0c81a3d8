#pragma once

#include "dialogs/areas/ShapePickerDlg.h"

// Picks one of the map's rectangle markers.
class CDlgAreaRect : public CShapePickerDlg
{
public:
    CDlgAreaRect();

    // After OK: the two corners in the marker's order, or nothing.
    const MapPointList& GetPoints() const { return m_ptsChosen; }

private:
    void FillList() override;
    bool AcceptRow(int row) override;

    bool RequireBothCorners(int row) const;

    MapPointList m_ptsChosen;
};
