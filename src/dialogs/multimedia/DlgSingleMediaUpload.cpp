#include "dialogs/multimedia/DlgSingleMediaUpload.h"

#include "dialogs/multimedia/MediaFields.h"
#include "uikit/popup/DlgMsgTip.h"

namespace
{
constexpr NumberField kMediaId{.edit = IDC_MEDIA_ID, .label = Text::MediaId, .maxChars = 9, .range = {.min = 1}};
} // namespace

CDlgSingleMediaUpload::CDlgSingleMediaUpload() : CFormDlg({.command = 0x8805}) {}

BOOL CDlgSingleMediaUpload::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kMediaId, kDeleteFlag);
    KeepEnabled({IDC_BTN_SEND, IDC_BTN_CANCEL});
    Focus(IDC_MEDIA_ID);
    return FALSE;
}

BOOL CDlgSingleMediaUpload::CheckInput()
{
    // Stricter than NumberOf, which would take the digits at the start of anything pasted.
    const int id = static_cast<int>(GetDlgItemInt(GetSafeHwnd(), IDC_MEDIA_ID, nullptr, TRUE));
    if (kMediaId.range.Contains(id))
        return TRUE;
    ShowMsgTip(kMediaId.range.Complaint());
    return FALSE;
}

Json::Value CDlgSingleMediaUpload::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "MDID", NumberOf(kMediaId));
    JsonSetInt(body, "DELA", ValueOf(kDeleteFlag));
    return body;
}
