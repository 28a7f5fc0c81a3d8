#pragma once

#include "dialogs/areas/AreaFormDlg.h"

// Sets a rectangular area.
class CDlgSetupEdge : public CAreaFormDlg
{
public:
    CDlgSetupEdge();

private:
    BOOL OnInitDialog() override;
    void OnSelectShape() override;
    Json::Value BuildRequest() override;
};
