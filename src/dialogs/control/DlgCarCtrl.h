#pragma once

#include "dialogs/form/FormDlg.h"

// Locks or unlocks a vehicle's doors.
class CDlgCarCtrl : public CFormDlg
{
public:
    CDlgCarCtrl();

private:
    BOOL OnInitDialog() override;
    Json::Value BuildRequest() override;
};
