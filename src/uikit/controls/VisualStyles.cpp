#include "uikit/controls/VisualStyles.h"

#include "classlib/String.h"

#include <shlwapi.h>
#include <uxtheme.h>

#include <algorithm>
#include <memory>

namespace
{
struct LibraryFreer
{
    void operator()(HMODULE library) const { FreeLibrary(library); }
};
using UniqueLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryFreer>;

// By its full path, so that a file of the same name beside the host or in the current folder is never run.
UniqueLibrary LoadSystemLibrary(const wchar_t* name)
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectory(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    return UniqueLibrary(LoadLibraryEx(CString(folder) + L"\\" + name, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

template <class Function>
bool Find(HMODULE library, const char* name, Function& function)
{
    function = library ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
    return function != nullptr;
}

struct UxTheme
{
    UxTheme()
    {
        const HMODULE from = library.get();
        complete = Find(from, "OpenThemeData", open) && Find(from, "CloseThemeData", close)
                   && Find(from, "DrawThemeBackground", drawBackground) && Find(from, "GetThemeColor", getColor)
                   && Find(from, "IsAppThemed", isAppThemed) && Find(from, "GetCurrentThemeName", getCurrentName);
    }

    UniqueLibrary library = LoadSystemLibrary(L"UxTheme.dll");
    decltype(&OpenThemeData) open = nullptr;
    decltype(&CloseThemeData) close = nullptr;
    decltype(&DrawThemeBackground) drawBackground = nullptr;
    decltype(&GetThemeColor) getColor = nullptr;
    decltype(&IsAppThemed) isAppThemed = nullptr;
    decltype(&GetCurrentThemeName) getCurrentName = nullptr;
    bool complete = false;
};

// Loaded on first use: while the module itself is being loaded, no other library may be.
const UxTheme& Styles()
{
    static const UxTheme styles;
    return styles;
}

bool DecideThemed()
{
    constexpr int kNameLength = 255;

    DLLGETVERSIONPROC getVersion = nullptr;
    DLLVERSIONINFO version{sizeof version};
    wchar_t file[kNameLength] = {};
    wchar_t scheme[kNameLength] = {};
    return Find(GetModuleHandle(L"comctl32.dll"), "DllGetVersion", getVersion) && SUCCEEDED(getVersion(&version))
           && Styles().complete && Styles().isAppThemed()
           && SUCCEEDED(Styles().getCurrentName(file, kNameLength, scheme, kNameLength, nullptr, 0))
           && SuitsThemedLook(version.dwMajorVersion, version.dwMinorVersion, scheme);
}
} // namespace

bool IsThemed()
{
    static const bool themed = DecideThemed();
    return themed;
}

bool SuitsThemedLook(DWORD controlsMajor, DWORD controlsMinor, const wchar_t* colorScheme)
{
    constexpr const wchar_t* kSchemes[] = {L"normalcolor", L"homestead", L"metallic"};
    return controlsMajor == 6 && controlsMinor == 0
           && std::ranges::any_of(kSchemes, [&](const wchar_t* name) { return _wcsicmp(name, colorScheme) == 0; });
}

CTheme::CTheme(HWND window, const wchar_t* className)
    : m_theme(Styles().complete ? Styles().open(window, className) : nullptr)
{
}

// NOLINTBEGIN(clang-analyzer-core.CallAndMessage): there is a theme only when the library is complete
CTheme::~CTheme()
{
    if (m_theme)
        Styles().close(m_theme);
}

void CTheme::DrawBackground(HDC dc, int part, int state, const CRect& rect) const
{
    if (m_theme)
        Styles().drawBackground(m_theme, dc, part, state, &rect, nullptr);
}

std::optional<COLORREF> CTheme::GetColor(int part, int state, int property) const
{
    COLORREF color = 0;
    if (!m_theme || FAILED(Styles().getColor(m_theme, part, state, property, &color)))
        return std::nullopt;
    return color;
}
// NOLINTEND(clang-analyzer-core.CallAndMessage)
