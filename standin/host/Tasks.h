#pragma once

#include "classlib/String.h"
#include "haldricu/Control.h"
#include "host/Exports.h"
#include "host/Records.h"

// What a real host would have received before it opens one of the alarm and platform windows.
struct Task
{
    CString alarmTerminal;
    CString alarmId;
    Platform809Record inspection{};
    HostPlatformRecord platformRecord{};
};

Task MakeTask(CommandType type, const haldricu::VehicleSummary& vehicle);
