#pragma once

#include "classlib/String.h"

#include <json/value.h>

// The reply to a recorder's command word as labelled lines. The reply may have any shape: a number that it lacks
// shows as 0, a text as nothing.
CString RecorderReport(int word, const Json::Value& reply);
