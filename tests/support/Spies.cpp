#include "support/Spies.h"

#include "support/UiThread.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstring>
#include <utility>

namespace
{
// The window thread's alone.
std::wstring g_paragraph;
std::vector<Balloon> g_balloons;

decltype(&DrawTextW) g_drawText;

int WINAPI DrawTextSpy(HDC dc, const wchar_t* text, int length, RECT* rect, UINT format)
{
    if (format & DT_WORDBREAK)
        g_paragraph = length < 0 ? std::wstring(text) : std::wstring(text, length);
    return g_drawText(dc, text, length, rect, format);
}

LRESULT CALLBACK BalloonSpy(HWND edit, UINT message, WPARAM w, LPARAM l, UINT_PTR id, DWORD_PTR)
{
    if (message == EM_SHOWBALLOONTIP)
    {
        const auto& tip = *reinterpret_cast<const EDITBALLOONTIP*>(l);
        g_balloons.push_back({GetDlgCtrlID(edit), tip.pszTitle, tip.pszText, tip.ttiIcon});
        return TRUE;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(edit, BalloonSpy, id);
    return DefSubclassProc(edit, message, w, l);
}

BOOL CALLBACK WatchIfEdit(HWND window, LPARAM)
{
    wchar_t name[16]{};
    GetClassName(window, name, ARRAYSIZE(name));
    if (lstrcmpi(name, WC_EDIT) == 0)
        SetWindowSubclass(window, BalloonSpy, 0, 0);
    return TRUE;
}

template <class Structure>
Structure* At(const void* base, ULONG_PTR offset)
{
    return reinterpret_cast<Structure*>(reinterpret_cast<ULONG_PTR>(base) + offset);
}
} // namespace

void* ReplaceImport(HMODULE module, const char* name, void* replacement)
{
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    void* previous = nullptr;
    for (const auto* dll = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); dll->Name; ++dll)
    {
        // The linker aligns these tables to four bytes only, so they are read and written as bytes.
        for (DWORD offset = 0;; offset += sizeof(void*))
        {
            ULONG_PTR entry;
            std::memcpy(&entry, At<char>(module, dll->OriginalFirstThunk + offset), sizeof entry);
            if (!entry)
                break;
            if (IMAGE_SNAP_BY_ORDINAL(entry) || std::strcmp(At<char>(module, entry + sizeof(WORD)), name) != 0)
                continue;

            char* const slot = At<char>(module, dll->FirstThunk + offset);
            DWORD protection;
            VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &protection);
            std::memcpy(&previous, slot, sizeof previous);
            std::memcpy(slot, &replacement, sizeof replacement);
            VirtualProtect(slot, sizeof(void*), protection, &protection);
        }
    }
    return previous;
}

void WatchDrawnTexts(HMODULE module)
{
    g_drawText = reinterpret_cast<decltype(g_drawText)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandle(L"user32.dll"), "DrawTextW")));
    ReplaceImport(module, "DrawTextW", reinterpret_cast<void*>(DrawTextSpy));
}

std::wstring PaintedParagraph(HWND window)
{
    return ui::Call([window] {
        g_paragraph.clear();
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
        return g_paragraph;
    });
}

std::ostream& operator<<(std::ostream& out, const Balloon& balloon)
{
    return out << "balloon on " << balloon.edit << ": " << testing::PrintToString(balloon.title) << ", "
               << testing::PrintToString(balloon.text) << ", icon " << balloon.icon;
}

void WatchBalloons(HWND window)
{
    ui::Run([window] {
        WatchIfEdit(window, 0);
        EnumChildWindows(window, WatchIfEdit, 0);
    });
}

std::vector<Balloon> TakeBalloons()
{
    return ui::Call([] { return std::exchange(g_balloons, {}); });
}
