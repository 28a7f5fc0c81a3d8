#pragma once

#include "dialogs/messages/EntryListDlg.h"

// Sets the events that a driver can report.
class CDlgSetupEvent : public CEntryListDlg
{
public:
    CDlgSetupEvent();

private:
    BOOL OnInitDialog() override;
    Json::Value BuildRequest() override;
};
