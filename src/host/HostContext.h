#pragma once

#include "classlib/String.h"
#include "host/Exports.h"
#include "host/Records.h"

// What the host has told us through CP808_Msg.
class CHostContext
{
public:
    CString GetAlarmParam1() const { return m_strAlarmParam1; }
    CString GetAlarmParam2() const { return m_strAlarmParam2; }

    int m_nVehicleId = 0;
    CString m_strAlarmParam1;
    CString m_strAlarmParam2;
    Platform809Record m_CheckPost{};
    const HostPlatformRecord* m_pPlatformRecord = nullptr;

    // Read on the network library's thread; the host sets them before its first roll call.
    CallNameResultCallback m_pfnCallName = nullptr;
    void* m_pCallNameParam = nullptr;
};

extern CHostContext g_HostContext;
