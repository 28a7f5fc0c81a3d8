#pragma once

// JT/T 808 only carries a driving recorder's commands. Which one is meant is said by its GB/T 19056 command word.

#include "dialogs/form/FormDlg.h"

enum RecorderWord
{
    kGetDriver = 0x01,
    kGetClock = 0x02,
    kGetMileage360Hours = 0x03,
    kGetCoefficient = 0x04,
    kGetSpeeds360Hours = 0x05,
    kGetVehicle = 0x06,
    kGetAccidentData = 0x07,
    kGetMileage2Days = 0x08,
    kGetSpeeds2Days = 0x09,
    kGetOvertimeDriving = 0x11,

    kSetDriver = 0x81,
    kSetVehicle = 0x82,
    kSetClock = 0xC2,
    kSetCoefficient = 0xC3,
};

constexpr FormSpec kRecorderParamForm{.command = 0x8701};

inline Json::Value RecorderBody(int word)
{
    Json::Value body;
    JsonSetInt(body, "CDID", word);
    return body;
}
