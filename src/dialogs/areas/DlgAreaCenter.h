#pragma once

#include "dialogs/areas/ShapePickerDlg.h"

// Picks a circle's centre from the map's point markers.
class CDlgAreaCenter : public CShapePickerDlg
{
public:
    CDlgAreaCenter();

    // After OK: the centre, or nothing.
    const MapPointList& GetPoints() const { return m_ptsChosen; }

private:
    void FillList() override;
    bool AcceptRow(int row) override;

    MapPointList m_ptsChosen;
};
