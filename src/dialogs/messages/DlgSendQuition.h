#pragma once

#include "dialogs/form/FormDlg.h"

// Puts a question to a driver, and shows which of the answers offered was chosen.
class CDlgSendQuition : public CFormDlg
{
public:
    CDlgSendQuition();

private:
    BOOL OnInitDialog() override;
    Json::Value BuildRequest() override;
    void OnBeforeSend(const char* pszDevIdno) override;
    void OnCmdResult(int nErr, const char* pszJson) override;

    void ShowChosenAnswer(const char* pszJson) const;

    // Those offered with the last question. An answer's id is its index here.
    std::vector<CString> m_answers;
};
