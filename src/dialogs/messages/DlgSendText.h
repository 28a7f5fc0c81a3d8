#pragma once

#include "dialogs/form/FormDlg.h"
#include "uikit/controls/MultiListCtrl.h"

// Sends a text to any number of vehicles, and keeps a list of how it went for each.
class CDlgSendText : public CFormDlg
{
public:
    CDlgSendText();

private:
    void DoDataExchange(CDataExchange& exchange) override;
    BOOL OnInitDialog() override;
    Json::Value BuildRequest() override;
    void OnBeforeSend(const char* pszDevIdno) override;
    void OnDeviceResult(int nErr, const char* pszJson) override;
    bool RouteMessage(Message& message) override;

    void OnSendListDblClk(const NMITEMACTIVATE& click) const;

    CMultiListCtrl m_listSend;
};
