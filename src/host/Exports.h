#pragma once

// What a host needs to drive Tamsorin.dll. Every call is made on the thread that owns the host's window.

#include <windows.h>

class CDlgMain;

// Called with the wParam of CP808_MSG_DATA_READY and 0, once the window has taken the vehicle data.
using HostReadyCallback = void(WINAPI*)(WPARAM value, int zero);
// Called with each roll call's result, usually on a thread of the network library.
using CallNameResultCallback = void(WINAPI*)(int code, const char* devIdno, void* param);

// The codes of CP808_Msg.
enum : int
{
    CP808_MSG_RESERVED1 = 13313,
    CP808_MSG_RESERVED2 = 13314,
    CP808_MSG_SET_VEHICLE = 13315,         // l: vehicle id
    CP808_MSG_SET_ALARM_PARAM1 = 13316,    // l: const wchar_t*, copied
    CP808_MSG_SET_ALARM_PARAM2 = 13317,    // l: const wchar_t*, copied
    CP808_MSG_SET_CHECKPOST = 13320,       // l: const Platform809Record*, copied
    CP808_MSG_SET_PLATFORM_RECORD = 13331, // l: const HostPlatformRecord*, kept: it must outlive the window
    CP808_MSG_DATA_READY = 13332,          // w: any value, l: HostReadyCallback
    CP808_MSG_SET_CALLNAME_CB = 13334,     // w: CallNameResultCallback, l: its parameter
};

// A command dialog's requests to its frame, which sends them on to the host's window.
constexpr UINT WM_DLGMAIN_CLOSE = 0x3100;            // arrives as WM_CLOSE
constexpr UINT WM_DLGMAIN_ALARM_HANDLED = 0x3406;    // l: 1
constexpr UINT WM_DLGMAIN_CHECKPOST_ANSWER = 0x3417; // w: const char*, valid during the call

enum CommandType : int
{
    CMD_TYPE_CIRCLE = 0,
    CMD_TYPE_RECTANGLE = 1,
    CMD_TYPE_POLYGON = 2,
    CMD_TYPE_ROUTE = 3,
    CMD_TYPE_DELETE_CIRCLE = 4,
    CMD_TYPE_DELETE_RECTANGLE = 5,
    CMD_TYPE_DELETE_POLYGON = 6,
    CMD_TYPE_DELETE_ROUTE = 7,
    CMD_TYPE_UPGRADE = 8,
    CMD_TYPE_SWITCH_SERVER = 9,
    CMD_TYPE_TERMINAL_CONTROL = 10,
    CMD_TYPE_ALARM_DEAL = 11,
    CMD_TYPE_TEXT = 12,
    CMD_TYPE_EVENTS = 13,
    CMD_TYPE_QUESTION = 14,
    CMD_TYPE_INFO_MENU = 15,
    CMD_TYPE_INFO_SERVICE = 16,
    CMD_TYPE_CALL_PHONE = 17,
    CMD_TYPE_PHONE_BOOK = 18,
    CMD_TYPE_VEHICLE_CONTROL = 19,
    CMD_TYPE_RECORDER_DATA = 20,
    CMD_TYPE_RSA_KEY = 21,
    CMD_TYPE_TRACKING = 22,
    CMD_TYPE_RECORDER_CLOCK = 23,
    CMD_TYPE_RECORDER_VEHICLE = 24,
    CMD_TYPE_RECORDER_DRIVER = 25,
    CMD_TYPE_RECORDER_COEFFICIENT = 26,
    CMD_TYPE_SNAPSHOT = 27,
    CMD_TYPE_SOUND = 28,
    CMD_TYPE_MEDIA_UPLOAD = 29,
    CMD_TYPE_MEDIA_SEARCH = 30,
    CMD_TYPE_PASS_THROUGH = 31,
    CMD_TYPE_CHECK_POST = 32,
    CMD_TYPE_SINGLE_MEDIA_UPLOAD = 33,
    CMD_TYPE_ALARM_SUPERVISE = 34,
    CMD_TYPE_PLATFORM_MSG = 35,
    CMD_TYPE_COUNT
};

extern "C"
{
    // Returns 1, also when the file cannot be read.
    int WINAPI Dll_SetLangPath(const wchar_t* path);

    // These three return 0 for success and 1 for failure.
    int WINAPI Dll_CreateWindow(HWND hParent, CDlgMain** ppDlg, int nCmdType);
    int WINAPI Dll_DestroyWindow(CDlgMain* pDlg);
    int WINAPI Dll_MoveWindow(CDlgMain* pDlg);

    // The client size, in pixels, that the host's window needs for a command type.
    int WINAPI Dll_GetWindowWidth(const int* pCmdType);
    int WINAPI Dll_GetWindowHeight(const int* pCmdType);

    // Does nothing and returns 1.
    int WINAPI Dll_SetCTreeCtrl(void* unused);

    // Returns 0 for CP808_MSG_SET_VEHICLE and the two reserved codes, and 1 for every other.
    int WINAPI CP808_Msg(int nCode, WPARAM w, LPARAM l);

    // Asks one terminal for its position, without a window. Returns 1.
    int WINAPI DLL808_CallName(const char* devIdno);
}
