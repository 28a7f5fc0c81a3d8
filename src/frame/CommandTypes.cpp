#include "frame/CommandTypes.h"

#include "dialogs/control/DlgCallPhone.h"
#include "dialogs/control/DlgCarCtrl.h"
#include "host/Exports.h"
#include "resources/ControlIds.h"

#include <algorithm>

namespace
{
// A dialog that serves several types is told which.
template <class Dialog>
WindowPtr<CBaseDlg> Make([[maybe_unused]] int type)
{
    if constexpr (std::is_constructible_v<Dialog, int>)
        return MakeWindow<Dialog>(type);
    else
        return MakeWindow<Dialog>();
}

constexpr bool kNoTree = false;

constexpr CommandWindow kCommandWindows[]{
    // Areas and routes

    // Messages

    // Control
    {CMD_TYPE_CALL_PHONE, Make<CDlgCallPhone>, IDD_CALL_PHONE},
    {CMD_TYPE_VEHICLE_CONTROL, Make<CDlgCarCtrl>, IDD_CAR_CTRL},

    // Positions

    // Multimedia

    // Driving recorder

    // Alarms and platform tasks
    {CMD_TYPE_ALARM_DEAL, nullptr, 0, {450, 400}, kNoTree},
    {CMD_TYPE_CHECK_POST, nullptr, 0, {450, 400}, kNoTree},
    {CMD_TYPE_ALARM_SUPERVISE, nullptr, 0, {450, 340}, kNoTree},
    {CMD_TYPE_PLATFORM_MSG, nullptr, 0, {450, 170}, kNoTree},
};
} // namespace

CommandWindow CommandWindowOf(int type)
{
    const auto* const found = std::ranges::find(kCommandWindows, type, &CommandWindow::type);
    return found != std::end(kCommandWindows) ? *found : CommandWindow{type};
}
