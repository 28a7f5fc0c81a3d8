#pragma once

#include "dialogs/form/FormDlg.h"

// Fetches one block of data from a driving recorder and shows it.
class CDlgGatherRecord : public CFormDlg
{
public:
    CDlgGatherRecord();

private:
    BOOL OnInitDialog() override;
    Json::Value BuildRequest() override;
    void OnCmdResult(int nErr, const char* pszJson) override;

    void OnShowRecord(const Json::Value& reply);
};
