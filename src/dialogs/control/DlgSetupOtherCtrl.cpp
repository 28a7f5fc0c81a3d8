#include "dialogs/control/DlgSetupOtherCtrl.h"

#include "resources/ControlIds.h"

namespace
{
constexpr RadioButton kWordButtons[]{
    {IDC_OTHER_POWER_OFF, Text::PowerOff, kWordPowerOff},
    {IDC_OTHER_RESET, Text::ResetTerminal, kWordReset},
    {IDC_OTHER_FACTORY_RESET, Text::FactoryReset, kWordFactoryReset},
    {IDC_OTHER_CLOSE_DATA_LINK, Text::CloseDataLink, kWordCloseDataLink},
    {IDC_OTHER_CLOSE_WIRELESS, Text::CloseWireless, kWordCloseWireless},
};

constexpr RadioGroup kWord{.buttons = kWordButtons, .start = kWordPowerOff};
} // namespace

BOOL CDlgSetupOtherCtrl::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kWord);
    return TRUE;
}

Json::Value CDlgSetupOtherCtrl::BuildRequest()
{
    return BodyOf(ValueOf(kWord));
}
