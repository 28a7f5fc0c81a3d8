#pragma once

#include "dialogs/areas/AreaFormDlg.h"

// Sets a circular area round one of the map's point markers.
class CDlgSetupCircle : public CAreaFormDlg
{
public:
    CDlgSetupCircle();

private:
    BOOL OnInitDialog() override;
    void OnSelectShape() override;
    bool CheckOwnFields() override;
    Json::Value BuildRequest() override;
    void OnCmdResult(int nErr, const char* pszJson) override;
};
