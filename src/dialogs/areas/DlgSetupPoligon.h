#pragma once

#include "dialogs/areas/AreaFormDlg.h"

// Sets a polygonal area.
class CDlgSetupPoligon : public CAreaFormDlg
{
public:
    CDlgSetupPoligon();

private:
    void OnSelectShape() override;
    Json::Value BuildRequest() override;
};
