#include "dialogs/messages/DlgInfoService.h"

#include "resources/MessagesIds.h"

namespace
{
constexpr NumberField kType{
    .edit = IDC_SERVICE_TYPE, .label = Text::InformationType, .maxChars = 3, .range = kByteRange, .start = L"0"};
constexpr TextField kContent{.edit = IDC_SERVICE_CONTENT, .label = Text::InformationContent, .maxChars = 127};
constexpr Caption kContentHint{IDC_SERVICE_CONTENT_HINT, Text::Max127CharsHint};
} // namespace

CDlgInfoService::CDlgInfoService() : CFormDlg({.command = 0x8304, .closeBy = CloseBy::Posting}) {}

BOOL CDlgInfoService::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kType, kContent, kContentHint);
    return TRUE;
}

BOOL CDlgInfoService::CheckInput()
{
    return RequireFilled({kType});
}

Json::Value CDlgInfoService::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "INTY", NumberOf(kType));
    JsonSetString(body, "TextInfo", TextOf(kContent));
    return body;
}
