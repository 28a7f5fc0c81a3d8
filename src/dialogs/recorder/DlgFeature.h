#pragma once

#include "dialogs/form/FormDlg.h"

// Sets a driving recorder's characteristic coefficient: the speed sensor's pulses per kilometre.
class CDlgFeature : public CFormDlg
{
public:
    CDlgFeature();

private:
    BOOL OnInitDialog() override;
    Json::Value BuildRequest() override;
};
