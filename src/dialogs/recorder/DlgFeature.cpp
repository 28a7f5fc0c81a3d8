#include "dialogs/recorder/DlgFeature.h"

#include "dialogs/recorder/RecorderWords.h"
#include "resources/RecorderIds.h"

namespace
{
constexpr NumberField kCoefficient{
    .edit = IDC_REC_COEFFICIENT, .label = Text::Coefficient, .maxChars = 5, .range = kWordRange, .start = L"0"};
} // namespace

CDlgFeature::CDlgFeature() : CFormDlg(kRecorderParamForm) {}

BOOL CDlgFeature::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kCoefficient);
    return TRUE;
}

Json::Value CDlgFeature::BuildRequest()
{
    Json::Value body = RecorderBody(kSetCoefficient);
    JsonSetInt(body, "FEA", NumberOf(kCoefficient));
    return body;
}
