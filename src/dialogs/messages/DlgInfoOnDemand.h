#pragma once

#include "dialogs/messages/EntryListDlg.h"

// Sets the menu of information types that a driver can ask for.
class CDlgInfoOnDemand : public CEntryListDlg
{
public:
    CDlgInfoOnDemand();

private:
    BOOL OnInitDialog() override;
};
