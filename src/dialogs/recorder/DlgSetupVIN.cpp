#include "dialogs/recorder/DlgSetupVIN.h"

#include "common/Encoding.h"
#include "dialogs/recorder/RecorderWords.h"
#include "resources/RecorderIds.h"

namespace
{
constexpr TextField kVin{.edit = IDC_REC_VIN, .label = Text::Vin, .maxChars = 17};
constexpr TextField kPlate{.edit = IDC_REC_PLATE, .label = Text::PlateNumber, .maxChars = 12};
constexpr TextField kPlateClass{.edit = IDC_REC_PLATE_CLASS, .label = Text::PlateClass, .maxChars = 12};
constexpr Caption kHints[]{
    {IDC_REC_VIN_HINT, Text::VinHint},
    {IDC_REC_PLATE_HINT, Text::PlateHint},
    {IDC_REC_PLATE_CLASS_HINT, Text::PlateHint},
};
} // namespace

CDlgSetupVIN::CDlgSetupVIN() : CFormDlg(kRecorderParamForm) {}

BOOL CDlgSetupVIN::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kVin, kPlate, kPlateClass, kHints);
    return TRUE;
}

Json::Value CDlgSetupVIN::BuildRequest()
{
    // The recorder has as many bytes for each text as its edit takes characters.
    const auto fitted = [this](const TextField& field) { return ToAnsiWithin(TextOf(field), field.maxChars); };

    Json::Value body = RecorderBody(kSetVehicle);
    JsonSetString(body, "VIN", fitted(kVin).c_str());
    JsonSetString(body, "CARID", fitted(kPlate).c_str());
    JsonSetString(body, "SORT", fitted(kPlateClass).c_str());
    return body;
}
