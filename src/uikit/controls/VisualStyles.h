#pragma once

#include "classlib/Geometry.h"

#include <optional>

// Whether the themed look suits this desktop. Decided once.
bool IsThemed();
// It was made for the three colour schemes that came with version 6.0 of the common controls.
bool SuitsThemedLook(DWORD controlsMajor, DWORD controlsMinor, const wchar_t* colorScheme);

// One class of the current visual style. False when there is no such style, or no library for it.
class CTheme : CNonCopyable
{
public:
    CTheme(HWND window, const wchar_t* className);
    ~CTheme();

    explicit operator bool() const { return m_theme != nullptr; }

    void DrawBackground(HDC dc, int part, int state, const CRect& rect) const;
    std::optional<COLORREF> GetColor(int part, int state, int property) const;

private:
    HANDLE m_theme;
};
