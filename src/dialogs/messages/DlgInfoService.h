#pragma once

#include "dialogs/form/FormDlg.h"

// Sends a piece of information of one of the types in a terminal's menu.
class CDlgInfoService : public CFormDlg
{
public:
    CDlgInfoService();

private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
};
