#pragma once

#include "classlib/RedrawPause.h"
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
    void EnableControls(BOOL bEnable) override;
    bool RouteMessage(Message& message) override;

    void InsertRow();
    void ShowRows();

    std::optional<LRESULT> OnTimer(UINT id);
    void OnSendListDblClk(const NMITEMACTIVATE& click) const;

    CMultiListCtrl m_listSend;
    std::optional<CRedrawPause> m_batch;
    DWORD m_lastRowTick = 0;
};
