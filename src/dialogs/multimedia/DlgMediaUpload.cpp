#include "dialogs/multimedia/DlgMediaUpload.h"

#include "dialogs/multimedia/MediaFields.h"

namespace
{
constexpr MediaQueryIds kQuery{IDC_MEDIA_UPLOAD_CHANNEL, IDC_MEDIA_UPLOAD_BEGIN_DATE, IDC_MEDIA_UPLOAD_BEGIN_TIME,
                               IDC_MEDIA_UPLOAD_END_DATE, IDC_MEDIA_UPLOAD_END_TIME};
} // namespace

CDlgMediaUpload::CDlgMediaUpload() : CMediaQueryDlg({.command = 0x8803}, kQuery) {}

BOOL CDlgMediaUpload::OnInitDialog()
{
    CMediaQueryDlg::OnInitDialog();
    Add(kDeleteFlag);
    return TRUE;
}

BOOL CDlgMediaUpload::CheckInput()
{
    return CMediaQueryDlg::CheckInput() && RequireBefore(m_begin, m_end);
}

Json::Value CDlgMediaUpload::BuildRequest()
{
    Json::Value body = CMediaQueryDlg::BuildRequest();
    JsonSetInt(body, "DELA", ValueOf(kDeleteFlag));
    return body;
}
