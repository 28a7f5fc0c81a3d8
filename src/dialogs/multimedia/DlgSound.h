#pragma once

#include "dialogs/form/FormDlg.h"

// Starts or stops a sound recording.
class CDlgSound : public CFormDlg
{
public:
    CDlgSound();

private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
};
