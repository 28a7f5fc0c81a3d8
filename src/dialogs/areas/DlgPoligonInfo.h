#pragma once

#include "dialogs/areas/GridPopupDlg.h"

// Shows a polygon's vertices for correction.
class CDlgPoligonInfo : public CGridPopupDlg
{
public:
    CDlgPoligonInfo(const MapPointList& vertices, const CString& title);

    // After OK.
    const MapPointList& GetPoints() const { return m_vertices; }

private:
    void FillList() override;
    bool Accept() override;

    MapPointList m_vertices;
};
