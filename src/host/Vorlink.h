#pragma once

// libvorlink.dll, the host's network library. It calls back on a thread of its own choosing.

#include "host/Records.h"

#include <windows.h>

using VorlinkHandle = LONG_PTR;

// The reply text may be null, and is valid during the call.
using NormalCmdCallbackProc = void(WINAPI*)(int nErr, const char* pszJson, void* pUser);
// Whoever is handed a message owes it one VORLINK_MCReleaseMsg.
using MCMessageCallbackProc = int(WINAPI*)(MCResultMessage* message, void* pUser);

// Code 0 is success. These two come without a reply; any other comes with one that names the "Error".
constexpr bool IsLibraryFailure(int nErr)
{
    return nErr == 101 || nErr == 110;
}

extern "C"
{
    int WINAPI VORLINK_GetSession(char* session, int maxLength);

    // A started command is called back once. Stop and Close come as a pair, and no callback follows them.
    int WINAPI VORLINK_MNOpenNormalCmd(VorlinkHandle* handle, const char* devIdno, const char* header,
                                       const char* body);
    int WINAPI VORLINK_MNSetNormalCmdCB(VorlinkHandle handle, void* pUser, NormalCmdCallbackProc callback);
    int WINAPI VORLINK_MNStartNormalCmd(VorlinkHandle handle);
    int WINAPI VORLINK_MNStopNormalCmd(VorlinkHandle handle);
    int WINAPI VORLINK_MNCloseNormalCmd(VorlinkHandle handle);

    // The record is taken during the call. Releasing the handle is no promise that no callback follows.
    int WINAPI VORLINK_MCSetDevHandleAlarm(const AlarmHandleRecord* record, void* pUser, MCMessageCallbackProc callback,
                                           VorlinkHandle* handle);
    int WINAPI VORLINK_MCAck809Platform(const Platform809Record* record, void* pUser, MCMessageCallbackProc callback,
                                        VorlinkHandle* handle);
    int WINAPI VORLINK_MCReleaseMsg(MCResultMessage* message);
    int WINAPI VORLINK_MCReleaseHandle(VorlinkHandle handle);
}
