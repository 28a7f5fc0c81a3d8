#pragma once

#include "dialogs/form/FormDlg.h"

#include <map>

// Sets up to four contacts of a terminal's phone book.
class CDlgSetupPhone : public CFormDlg
{
public:
    struct ContactRow;

    CDlgSetupPhone();

private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
    bool RouteMessage(Message& message) override;

    void OnKillFocusName(const ContactRow& row);
    bool IsNameUnique(const ContactRow& row, const CString& name) const;
    void AppendContact(const ContactRow& row, Json::Value& body) const;

    std::map<int, CString> m_mapName; // the name last accepted in each name edit
};
