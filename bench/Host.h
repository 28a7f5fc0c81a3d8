#pragma once

// The benchmark's side of Tamsorin.dll: it is loaded by name and reached through its exports, as by any host.

#include "classlib/Win32.h"
#include "host/Exports.h"

#include <filesystem>

// Loads the module on first use, with English texts and GDI+ running.
HMODULE ModuleHandle();
std::filesystem::path ModulePath();

// Vehicles with the ids 1 and up, dealt in turn to groups named "Group 1" and up, and not in the tree's order.
void UseGeneratedFleet(int vehicles, int groups);

// Handles messages, painting included, until there is none left.
void PumpMessages();

// Searches at any depth.
HWND FindDescendant(HWND ancestor, const wchar_t* className);

// A visible window of the size that a command type needs. Empty at first, so that it also holds a baseline.
class CHostWindow : CNonCopyable
{
public:
    explicit CHostWindow(int type);
    ~CHostWindow();

    // These two return once everything is painted.
    void CreateFrame();
    void AnnounceData(int vehicleId = 1);
    void DestroyFrame();

    operator HWND() const { return m_window; }

private:
    int m_type;
    HWND m_window;
    CDlgMain* m_frame = nullptr;
};
