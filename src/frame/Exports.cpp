#include "host/Exports.h"

#include "channel/CallNameCmd.h"
#include "common/Language.h"
#include "frame/CommandTypes.h"
#include "frame/DlgMain.h"
#include "host/HostContext.h"
#include "resources/CommonIds.h"

#include <cstring>

namespace
{
constexpr int kSucceeded = 0;
constexpr int kFailed = 1;

// The frame created last, until the host destroys it. The host owns it, as it does any older one.
CDlgMain* g_pDlgMain = nullptr;

void OnDataReady(WPARAM w, LPARAM l)
{
    if (!g_pDlgMain || !g_pDlgMain->LoadDevices(w, l))
        reinterpret_cast<HostReadyCallback>(l)(w, 0);
}
} // namespace

int WINAPI Dll_SetLangPath(const wchar_t* path)
{
    CLanguage::Instance()->Load(path);
    return 1;
}

int WINAPI Dll_CreateWindow(HWND hParent, CDlgMain** ppDlg, int nCmdType)
{
    if (!hParent || !ppDlg)
        return kFailed;

    auto frame = MakeWindow<CDlgMain>(nCmdType);
    if (!frame->Create(IDD_FRAME, hParent))
        return kFailed;

    g_pDlgMain = frame.get();
    frame->ShowWindow(SW_SHOW);
    *ppDlg = frame.release();
    return kSucceeded;
}

int WINAPI Dll_DestroyWindow(CDlgMain* pDlg)
{
    if (!pDlg)
        return kFailed;

    const WindowPtr<CDlgMain> frame(pDlg);
    if (g_pDlgMain == pDlg)
        g_pDlgMain = nullptr;
    return kSucceeded;
}

int WINAPI Dll_MoveWindow(CDlgMain* pDlg)
{
    if (!pDlg)
        return kFailed;

    pDlg->FitToParent();
    return kSucceeded;
}

int WINAPI Dll_GetWindowWidth(const int* pCmdType)
{
    return CommandWindowOf(*pCmdType).size.cx;
}

int WINAPI Dll_GetWindowHeight(const int* pCmdType)
{
    return CommandWindowOf(*pCmdType).size.cy;
}

int WINAPI Dll_SetCTreeCtrl(void*)
{
    return 1;
}

int WINAPI CP808_Msg(int nCode, WPARAM w, LPARAM l)
{
    CHostContext& host = g_HostContext;
    switch (nCode)
    {
    case CP808_MSG_SET_VEHICLE: host.m_nVehicleId = static_cast<int>(l); return 0;
    case CP808_MSG_RESERVED1:
    case CP808_MSG_RESERVED2: return 0;

    case CP808_MSG_SET_ALARM_PARAM1: host.m_strAlarmParam1 = reinterpret_cast<const wchar_t*>(l); return 1;
    case CP808_MSG_SET_ALARM_PARAM2: host.m_strAlarmParam2 = reinterpret_cast<const wchar_t*>(l); return 1;
    case CP808_MSG_SET_CHECKPOST:
        std::memcpy(&host.m_CheckPost, reinterpret_cast<const void*>(l), sizeof host.m_CheckPost);
        return 1;
    case CP808_MSG_SET_PLATFORM_RECORD:
        host.m_pPlatformRecord = reinterpret_cast<const HostPlatformRecord*>(l);
        return 1;
    case CP808_MSG_SET_CALLNAME_CB:
        host.m_pfnCallName = reinterpret_cast<CallNameResultCallback>(w);
        host.m_pCallNameParam = reinterpret_cast<void*>(l);
        return 1;
    case CP808_MSG_DATA_READY: OnDataReady(w, l); return 1;
    default: return 1;
    }
}

int WINAPI DLL808_CallName(const char* devIdno)
{
    g_CallNameCmd.CallName(devIdno);
    return 1;
}
