#include "Host.h"

#include "Harness.h"

#include "haldricu/Control.h"

#include <objidl.h>

#include <gdiplus.h>

#include <cstdio>
#include <utility>

namespace
{
std::filesystem::path InstallationFolder()
{
    wchar_t program[MAX_PATH]{};
    GetModuleFileName(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path();
}

template <class Function>
Function FindExport(HMODULE module, const char* name)
{
    const FARPROC address = GetProcAddress(module, name);
    Require(address != nullptr, "an export is missing");
    return reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

#define EXPORT_OF(module, name) FindExport<decltype(&(name))>(module, #name)
#define EXPORT(name) EXPORT_OF(ModuleHandle(), name)

HMODULE LoadModule()
{
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);

    const HMODULE module = LoadLibrary(ModulePath().c_str());
    Require(module != nullptr, "Tamsorin.dll cannot be loaded");
    EXPORT_OF(module, Dll_SetLangPath)((InstallationFolder() / L"Language" / L"en.ini").c_str());
    return module;
}

HWND CreateHostWindow(int type)
{
    static const WNDCLASS kClass{.lpfnWndProc = DefWindowProc, .lpszClassName = L"BenchHost"};
    RegisterClass(&kClass);
    return CreateWindow(kClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, EXPORT(Dll_GetWindowWidth)(&type),
                        EXPORT(Dll_GetWindowHeight)(&type), nullptr, nullptr, nullptr, nullptr);
}

void WINAPI OnReady(WPARAM ready, int)
{
    *reinterpret_cast<bool*>(ready) = true;
}
} // namespace

HMODULE ModuleHandle()
{
    static const HMODULE module = LoadModule();
    return module;
}

std::filesystem::path ModulePath()
{
    return InstallationFolder() / L"Tamsorin.dll";
}

void UseGeneratedFleet(int vehicles, int groups)
{
    constexpr int kScatter = 7919;
    char entry[160];

    std::string json = R"({"groups": [)";
    for (int id = 1; id <= groups; ++id)
    {
        std::snprintf(entry, sizeof entry, R"(%s{"id": %d, "name": "Group %d"})", id > 1 ? "," : "", id, id);
        json += entry;
    }
    json += R"(], "vehicles": [)";
    for (int id = 1; id <= vehicles; ++id)
    {
        std::snprintf(entry, sizeof entry, R"(%s{"id": %d, "group": %d, "name": "Vehicle %d", "idno": "0138%08d"})",
                      id > 1 ? "," : "", id, 1 + id % groups, id * kScatter % vehicles, id);
        json += entry;
    }
    Require(haldricu::LoadFleet(json + "]}").empty(), "the generated fleet was refused");
}

void PumpMessages()
{
    for (MSG queued; PeekMessage(&queued, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessage(&queued);
}

HWND FindDescendant(HWND ancestor, const wchar_t* className)
{
    HWND found = FindWindowEx(ancestor, nullptr, className, nullptr);
    for (HWND child = GetWindow(ancestor, GW_CHILD); child && !found; child = GetWindow(child, GW_HWNDNEXT))
        found = FindDescendant(child, className);
    return found;
}

CHostWindow::CHostWindow(int type) : m_type(type), m_window(CreateHostWindow(type))
{
    PumpMessages();
}

CHostWindow::~CHostWindow()
{
    DestroyFrame();
    DestroyWindow(m_window);
}

void CHostWindow::CreateFrame()
{
    Require(EXPORT(Dll_CreateWindow)(m_window, &m_frame, m_type) == 0, "the window was not created");
    EXPORT(Dll_MoveWindow)(m_frame);
    PumpMessages();
}

void CHostWindow::AnnounceData(int vehicleId)
{
    bool ready = false;
    EXPORT(CP808_Msg)(CP808_MSG_SET_VEHICLE, 0, vehicleId);
    EXPORT(CP808_Msg)(CP808_MSG_DATA_READY, reinterpret_cast<WPARAM>(&ready), reinterpret_cast<LPARAM>(OnReady));
    PumpMessages();
    Require(ready, "the window never said that it was ready");
}

void CHostWindow::DestroyFrame()
{
    if (m_frame)
        EXPORT(Dll_DestroyWindow)(std::exchange(m_frame, nullptr));
}
