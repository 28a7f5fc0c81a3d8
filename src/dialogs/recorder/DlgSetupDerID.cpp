#include "dialogs/recorder/DlgSetupDerID.h"

#include "dialogs/recorder/RecorderWords.h"
#include "resources/RecorderIds.h"

namespace
{
constexpr NumberField kDriverCode{
    .edit = IDC_REC_DRIVER_CODE, .label = Text::DriverCode, .maxChars = 3, .range = kByteRange, .start = L"0"};
constexpr TextField kLicence{.edit = IDC_REC_LICENCE, .label = Text::LicenceNumber, .maxChars = 18};
constexpr Caption kLicenceHint{IDC_REC_LICENCE_HINT, Text::LicenceNumberHint};
} // namespace

CDlgSetupDerID::CDlgSetupDerID() : CFormDlg(kRecorderParamForm) {}

BOOL CDlgSetupDerID::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kDriverCode, kLicence, kLicenceHint);
    return TRUE;
}

BOOL CDlgSetupDerID::CheckInput()
{
    return RequireFilled({kDriverCode, kLicence});
}

Json::Value CDlgSetupDerID::BuildRequest()
{
    Json::Value body = RecorderBody(kSetDriver);
    JsonSetInt(body, "GDI", NumberOf(kDriverCode));
    JsonSetString(body, "GCP", TextOf(kLicence));
    return body;
}
