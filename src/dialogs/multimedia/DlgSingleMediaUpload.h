#pragma once

#include "dialogs/form/FormDlg.h"

// Has a terminal upload one stored item, by the id that a search gave.
class CDlgSingleMediaUpload : public CFormDlg
{
public:
    CDlgSingleMediaUpload();

private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
};
