#include "dialogs/control/TerminalControlDlg.h"

#include "uikit/popup/DlgMsgTip.h"

CTerminalControlDlg::CTerminalControlDlg() : CFormDlg({.command = 0x8105, .closeBy = CloseBy::Posting}) {}

bool CTerminalControlDlg::RequireNoSemicolon(const TextField& field)
{
    if (!TextOf(field).Contains(L';'))
        return true;
    ShowMsgTip(CString::Format(L"%s:%s", field.label.Resolve(), Localize(Text::NoSemicolon)), MSGTIP_OK);
    Focus(field.edit);
    return false;
}

Json::Value CTerminalControlDlg::BodyOf(int word, std::span<const Parameter> parameters) const
{
    Json::Value body;
    JsonSetInt(body, "Command", word);
    for (const auto& [key, field] : parameters)
        JsonSetString(body, key, TextOf(field));
    return body;
}
