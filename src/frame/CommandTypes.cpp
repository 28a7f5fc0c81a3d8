#include "frame/CommandTypes.h"

#include "dialogs/alarms/DlgAlarmDeal.h"
#include "dialogs/alarms/DlgAlarmSupervise.h"
#include "dialogs/alarms/DlgCheckPost.h"
#include "dialogs/areas/DlgDeleteArea.h"
#include "dialogs/areas/DlgSetupCircle.h"
#include "dialogs/areas/DlgSetupEdge.h"
#include "dialogs/areas/DlgSetupPoligon.h"
#include "dialogs/areas/DlgSetupThread.h"
#include "dialogs/control/DlgCallPhone.h"
#include "dialogs/control/DlgCarCtrl.h"
#include "dialogs/control/DlgSetupConSer.h"
#include "dialogs/control/DlgSetupOtherCtrl.h"
#include "dialogs/control/DlgSetupPhone.h"
#include "dialogs/control/DlgSetupUpGrade.h"
#include "dialogs/messages/DlgCDMAData.h"
#include "dialogs/messages/DlgInfoOnDemand.h"
#include "dialogs/messages/DlgInfoService.h"
#include "dialogs/messages/DlgSendQuition.h"
#include "dialogs/messages/DlgSendText.h"
#include "dialogs/messages/DlgSetupEvent.h"
#include "dialogs/multimedia/DlgMediaSearch.h"
#include "dialogs/multimedia/DlgMediaUpload.h"
#include "dialogs/multimedia/DlgSetupSnapShot.h"
#include "dialogs/multimedia/DlgSingleMediaUpload.h"
#include "dialogs/multimedia/DlgSound.h"
#include "dialogs/positions/DlgPosTrack.h"
#include "dialogs/positions/DlgRSA.h"
#include "dialogs/recorder/DlgFeature.h"
#include "dialogs/recorder/DlgGatherRecord.h"
#include "dialogs/recorder/DlgSetupDerID.h"
#include "dialogs/recorder/DlgSetupTime.h"
#include "dialogs/recorder/DlgSetupVIN.h"
#include "host/Exports.h"
#include "resources/AlarmsIds.h"
#include "resources/AreasIds.h"
#include "resources/ControlIds.h"
#include "resources/MessagesIds.h"
#include "resources/MultimediaIds.h"
#include "resources/PositionsIds.h"
#include "resources/RecorderIds.h"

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
    {CMD_TYPE_CIRCLE, Make<CDlgSetupCircle>, IDD_AREA_CIRCLE},
    {CMD_TYPE_RECTANGLE, Make<CDlgSetupEdge>, IDD_AREA_RECTANGLE},
    {CMD_TYPE_POLYGON, Make<CDlgSetupPoligon>, IDD_AREA_POLYGON},
    {CMD_TYPE_ROUTE, Make<CDlgSetupThread>, IDD_ROUTE},
    {CMD_TYPE_DELETE_CIRCLE, Make<CDlgDeleteArea>, IDD_AREA_DELETE},
    {CMD_TYPE_DELETE_RECTANGLE, Make<CDlgDeleteArea>, IDD_AREA_DELETE},
    {CMD_TYPE_DELETE_POLYGON, Make<CDlgDeleteArea>, IDD_AREA_DELETE},
    {CMD_TYPE_DELETE_ROUTE, Make<CDlgDeleteArea>, IDD_AREA_DELETE},

    // Messages
    {CMD_TYPE_TEXT, Make<CDlgSendText>, IDD_SEND_TEXT},
    {CMD_TYPE_EVENTS, Make<CDlgSetupEvent>, IDD_SETUP_EVENT},
    {CMD_TYPE_QUESTION, Make<CDlgSendQuition>, IDD_SEND_QUESTION},
    {CMD_TYPE_INFO_MENU, Make<CDlgInfoOnDemand>, IDD_INFO_ON_DEMAND},
    {CMD_TYPE_INFO_SERVICE, Make<CDlgInfoService>, IDD_INFO_SERVICE},
    {CMD_TYPE_PASS_THROUGH, Make<CDlgCDMAData>, IDD_PASS_THROUGH},

    // Control
    {CMD_TYPE_CALL_PHONE, Make<CDlgCallPhone>, IDD_CALL_PHONE},
    {CMD_TYPE_VEHICLE_CONTROL, Make<CDlgCarCtrl>, IDD_CAR_CTRL},
    {CMD_TYPE_PHONE_BOOK, Make<CDlgSetupPhone>, IDD_PHONE_BOOK},
    {CMD_TYPE_TERMINAL_CONTROL, Make<CDlgSetupOtherCtrl>, IDD_OTHER_CTRL},
    {CMD_TYPE_UPGRADE, Make<CDlgSetupUpGrade>, IDD_UPGRADE},
    {CMD_TYPE_SWITCH_SERVER, Make<CDlgSetupConSer>, IDD_SWITCH_SERVER},

    // Positions
    {CMD_TYPE_RSA_KEY, Make<CDlgRSA>, IDD_RSA},
    {CMD_TYPE_TRACKING, Make<CDlgPosTrack>, IDD_POS_TRACK},

    // Multimedia
    {CMD_TYPE_SNAPSHOT, Make<CDlgSetupSnapShot>, IDD_SNAPSHOT},
    {CMD_TYPE_SOUND, Make<CDlgSound>, IDD_SOUND},
    {CMD_TYPE_MEDIA_UPLOAD, Make<CDlgMediaUpload>, IDD_MEDIA_UPLOAD},
    {CMD_TYPE_MEDIA_SEARCH, Make<CDlgMediaSearch>, IDD_MEDIA_SEARCH},
    {CMD_TYPE_SINGLE_MEDIA_UPLOAD, Make<CDlgSingleMediaUpload>, IDD_SINGLE_MEDIA_UPLOAD},

    // Driving recorder
    {CMD_TYPE_RECORDER_DATA, Make<CDlgGatherRecord>, IDD_REC_GATHER},
    {CMD_TYPE_RECORDER_CLOCK, Make<CDlgSetupTime>, IDD_REC_CLOCK},
    {CMD_TYPE_RECORDER_VEHICLE, Make<CDlgSetupVIN>, IDD_REC_VEHICLE},
    {CMD_TYPE_RECORDER_DRIVER, Make<CDlgSetupDerID>, IDD_REC_DRIVER},
    {CMD_TYPE_RECORDER_COEFFICIENT, Make<CDlgFeature>, IDD_REC_COEFFICIENT},

    // Alarms and platform tasks
    {CMD_TYPE_ALARM_DEAL, Make<CDlgAlarmDeal>, IDD_ALARM_DEAL, {450, 400}, kNoTree},
    {CMD_TYPE_CHECK_POST, Make<CDlgCheckPost>, IDD_CHECK_POST, {450, 400}, kNoTree},
    {CMD_TYPE_ALARM_SUPERVISE, Make<CDlgAlarmSupervise>, IDD_ALARM_SUPERVISE, {450, 340}, kNoTree},
    {CMD_TYPE_PLATFORM_MSG, Make<CDlgAlarmSupervise>, IDD_ALARM_SUPERVISE, {450, 170}, kNoTree},
};
} // namespace

CommandWindow CommandWindowOf(int type)
{
    const auto* const found = std::ranges::find(kCommandWindows, type, &CommandWindow::type);
    return found != std::end(kCommandWindows) ? *found : CommandWindow{type};
}
