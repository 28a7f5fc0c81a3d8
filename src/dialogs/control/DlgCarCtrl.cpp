#include "dialogs/control/DlgCarCtrl.h"

#include "resources/ControlIds.h"

namespace
{
constexpr Choice kDoorActions[]{{Text::UnlockDoors, 0}, {Text::LockDoors, 1}};

constexpr ComboField kCtrlFlag{.combo = IDC_CAR_FLAG, .label = Text::ControlFlag, .choices = kDoorActions};
} // namespace

CDlgCarCtrl::CDlgCarCtrl() : CFormDlg({.command = 0x8500}) {}

BOOL CDlgCarCtrl::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kCtrlFlag);
    return TRUE;
}

Json::Value CDlgCarCtrl::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "CTLA", ValueOf(kCtrlFlag));
    return body;
}
