#pragma once

#include "dialogs/areas/GridPopupDlg.h"
#include "dialogs/areas/RoutePoint.h"

// Makes turning points of a line's points: the operator adds what applies on the section that starts at each.
class CDlgThreadInfo : public CGridPopupDlg
{
public:
    // The line must outlive the editor.
    CDlgThreadInfo(const MapPointList& line, const CString& title);

    // After OK.
    const RoutePointList& GetRoutePoints() const { return m_route; }

private:
    void FillList() override;
    bool Accept() override;

    RoutePoint ReadRow(int row, const MapPoint& point) const;
    int SectionAttribute(int row, const MapPoint& point) const;

    const MapPointList& m_ptsInput;
    CStringArray m_saSectionAttr;
    RoutePointList m_route;
};
