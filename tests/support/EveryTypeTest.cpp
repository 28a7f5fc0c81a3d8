/*
 * Brings a form to the point where it can be sent, without knowing its fields. OpenReadyToSend
 * walks the enabled inputs, fills the empty edits and sets the first time picker; for a type that
 * picks a shape it then ticks the first one and confirms the pop-ups. StartPicking and PostSend
 * are separate steps for tests that need to act in between.
 */
#include "support/EveryTypeTest.h"

#include "host/Records.h"
#include "resources/AreasIds.h"
#include "support/GridDriver.h"

namespace
{
constexpr char kFleet[] = R"({
    "vehicles": [{"id": 1, "name": "Bus 12", "idno": "013800000001"}],
    "markers": [{"name": "Gate", "type": 10, "lat": "22.5", "lon": "113.1"},
                {"name": "Yard", "type": 2, "lat": "22.5,22.6", "lon": "113.1,113.2"},
                {"name": "Port", "type": 3, "lat": "22.5,22.6,22.7", "lon": "113.1,113.3,113.2"}],
    "lines": [{"name": "Airport", "lat": "22.5,22.6,22.7", "lon": "113.1,113.2,113.3"}]})";

constexpr HostPlatformRecord kPlatformRecord{.vehicle = "Bus 12", .messageId = 7};
} // namespace

void EveryTypeTest::SetUp()
{
    CommandWindowTest::SetUp();
    UseFleet(kFleet);
}

void EveryTypeTest::OpenReadyToSend(int type)
{
    ui::Run([this] { module.Msg(CP808_MSG_SET_PLATFORM_RECORD, 0, reinterpret_cast<LPARAM>(&kPlatformRecord)); });
    Open(type);

    bool beginTime = true;
    // The ids are listed once, before anything is filled in, but each control's state is read when
    // its turn comes. The edits get 1, 2, 3 and so on.
    for (int number = 1; const int id : form.EnabledInputs())
    {
        const HWND control = form.Control(id);
        if (HasClass(control, WC_EDIT) && form.IsVisible(id) && !form.IsReadOnly(id) && form.TextOf(id).empty())
            form.Type(id, std::to_wstring(number++)).Leave();

        // A span that starts now would be empty in the last second of a day.
        const bool timePicker = HasClass(control, DATETIMEPICK_CLASS)
                                && (GetWindowLong(control, GWL_STYLE) & DTS_TIMEFORMAT) == DTS_TIMEFORMAT;
        // The flag drops only when a time picker is met, so later ones keep their time. The moment
        // is 1 January 2026, 00:00:00.
        if (timePicker && std::exchange(beginTime, false))
            form.Pick(id, id, {2026, 1, 0, 1});
    }

    if (PicksAShape(type))
    {
        StartPicking();
        // Confirms the editor, if one opened, and then the picker under it.
        for (int level = 0; level < 2 && TopModal(); ++level)
            Popup().Send();
    }
}

void EveryTypeTest::StartPicking()
{
    form.Press(IDC_AREA_SELECT);
    GridDriver(Popup().Control(IDC_AREA_GRID)).ClickBox(0, 0);
}

void EveryTypeTest::PostSend() const
{
    PostMessage(form.window, WM_COMMAND, form.SendButton(), 0);
}
