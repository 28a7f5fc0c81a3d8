#include "BareWindow.h"

#include "Host.h"

#include <map>

namespace
{
// A template is known by the ids of its controls.
using Templates = std::map<std::vector<int>, const wchar_t*>;

bool IsDialog(HWND window)
{
    return MAKEINTATOM(GetClassWord(window, GCW_ATOM)) == WC_DIALOG;
}

std::vector<int> ControlsOf(HWND dialog)
{
    std::vector<int> ids;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (!IsDialog(child))
            ids.push_back(GetDlgCtrlID(child));
    }
    return ids;
}

HWND CreateBareDialog(const wchar_t* dialogTemplate, HWND parent)
{
    return CreateDialog(ModuleHandle(), dialogTemplate, parent, [](HWND, UINT, WPARAM, LPARAM) { return INT_PTR{}; });
}

Templates ReadTemplates()
{
    const ENUMRESNAMEPROC read = [](HMODULE, const wchar_t*, wchar_t* name, LONG_PTR templates) -> BOOL {
        const CHostWindow host(CMD_TYPE_CIRCLE);
        const HWND dialog = CreateBareDialog(name, host);
        if (IsChild(host, dialog))
            reinterpret_cast<Templates*>(templates)->emplace(ControlsOf(dialog), name);
        return TRUE;
    };
    Templates templates;
    EnumResourceNames(ModuleHandle(), RT_DIALOG, read, reinterpret_cast<LONG_PTR>(&templates));
    return templates;
}

Pattern TakePattern(HWND dialog, const Templates& templates)
{
    Pattern pattern{templates.at(ControlsOf(dialog))};
    GetWindowRect(dialog, &pattern.place);
    MapWindowPoints(nullptr, GetParent(dialog), reinterpret_cast<POINT*>(&pattern.place), 2);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (IsDialog(child))
            pattern.children.push_back(TakePattern(child, templates));
    }
    return pattern;
}
} // namespace

std::vector<Pattern> TakePatterns()
{
    const Templates templates = ReadTemplates();
    std::vector<Pattern> patterns;
    for (int type = 0; type < CMD_TYPE_COUNT; ++type)
    {
        CHostWindow host(type);
        host.CreateFrame();
        patterns.push_back(TakePattern(GetWindow(host, GW_CHILD), templates));
    }
    return patterns;
}

// Put together unseen and then shown at once: the cheapest way there is.
void CreateBare(const Pattern& pattern, HWND parent)
{
    const HWND dialog = CreateBareDialog(pattern.dialogTemplate, parent);
    for (const Pattern& child : pattern.children)
        CreateBare(child, dialog);
    const CRect& place = pattern.place;
    SetWindowPos(dialog, nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
}
