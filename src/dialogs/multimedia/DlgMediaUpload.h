#pragma once

#include "dialogs/multimedia/MediaQueryDlg.h"

// Has a terminal upload all the stored items that fit a query.
class CDlgMediaUpload : public CMediaQueryDlg
{
public:
    CDlgMediaUpload();

private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
};
