#include "dialogs/messages/DlgCDMAData.h"

#include "resources/MessagesIds.h"

namespace
{
constexpr NumberField kType{.edit = IDC_PASS_TYPE, .label = Text::PassThroughType, .maxChars = 3, .range = kByteRange};
constexpr TextField kContent{.edit = IDC_PASS_CONTENT, .label = Text::PassThroughContent, .maxChars = 1024};
} // namespace

CDlgCDMAData::CDlgCDMAData() : CFormDlg({.command = 0x8900}) {}

BOOL CDlgCDMAData::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kType, kContent);
    return TRUE;
}

BOOL CDlgCDMAData::CheckInput()
{
    return RequireFilled({kType});
}

Json::Value CDlgCDMAData::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "CMT", NumberOf(kType));
    JsonSetString(body, "CMC", TextOf(kContent));
    return body;
}
