#pragma once

#include "dialogs/areas/RoutePoint.h"
#include "dialogs/areas/ShapeFormDlg.h"

// Sets a route along one of the map's lines.
class CDlgSetupThread : public CShapeFormDlg
{
public:
    CDlgSetupThread();

private:
    BOOL OnInitDialog() override;
    void OnSelectShape() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;

    bool ConfirmLength() const;

    RoutePointList m_route;
};
