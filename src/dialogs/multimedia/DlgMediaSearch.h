#pragma once

#include "classlib/ListCtrl.h"
#include "dialogs/multimedia/MediaQueryDlg.h"

// Lists the stored items of a terminal that fit a query.
class CDlgMediaSearch : public CMediaQueryDlg
{
public:
    CDlgMediaSearch();

private:
    void DoDataExchange(CDataExchange& exchange) override;
    BOOL OnInitDialog() override;
    void OnSend() override;
    void OnCmdResult(int nErr, const char* pszJson) override;

    void InitListColumns();
    void FillMediaList(const Json::Value& reply);

    CListCtrl m_listResult;
};
