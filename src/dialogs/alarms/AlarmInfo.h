#pragma once

#include "classlib/String.h"
#include "host/Records.h"

// What a superior platform says of an alarm that it supervises, one labelled value to a line.
CString FormatAlarmInfo(const HostPlatformRecord& alarm);
