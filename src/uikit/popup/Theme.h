#pragma once

#include "classlib/Gdi.h"
#include "classlib/String.h"

// One object for the module. It is made on first use, and so not under the loader lock, and goes with the module.
template <class Object>
class CStaticObject
{
public:
    static Object& Instance()
    {
        static Object instance;
        return instance;
    }
};

constexpr int kTitleBarHeight = 30;
constexpr int kBottomBarHeight = 10;

// The host's look: which theme folder its UIStyle.ini chooses, and the colours in that folder.
class CPathManager : public CStaticObject<CPathManager>
{
public:
    CPathManager();
    // Of the installation in this folder, which ends with a backslash.
    explicit CPathManager(const CString& baseFolder);

    // Ends with a backslash.
    const CString& GetThemeFolder() const { return m_strThemeFolder; }
    bool IsFlatDesign() const { return m_nFlatDesign != 0; }
    COLORREF GetTitleTextColor() const { return m_dwRGBWndPopoTitle[2]; }
    COLORREF GetControlBackColor() const { return m_dwRGBDlgPopupBaseCtrlBK; }

    void DrawBarBackground(HDC dc, const CRect& rect, bool bottom) const;
    void DrawPopupBackground(HDC dc, const CRect& rect) const;

private:
    void Init(const CString& baseFolder);
    void LoadColors();
    COLORREF ReadColor(const wchar_t* key, COLORREF fallback) const;

    // The colours are named after their keys in the host's file.
    CString m_strThemeFolder;
    int m_nUIStyle = 0;
    COLORREF m_dwRGBWndPopoTitle[3]{};  // top, bottom, text
    COLORREF m_dwRGBWndPopoBottom[2]{}; // top, bottom
    COLORREF m_dwRGBDlgPopupBase = 0;   // the frame
    COLORREF m_dwRGBDlgPopupBaseBK = 0;
    COLORREF m_dwRGBDlgPopupBaseCtrlBK = 0;
    int m_nFlatDesign = 0;
};

// The font of button captions, pop-up titles and tips.
class CGlobalFont : public CStaticObject<CGlobalFont>
{
public:
    CGlobalFont();

    HFONT GetNormalFont() const { return m_normalFont; }

private:
    CFont m_normalFont;
};

// A picture's name is appended to it as it is.
CString GetThemeFolderPath();

// "red,green,blue". What is missing or no number counts 0, and each number gives its low eight bits.
COLORREF ParseRgbText(const wchar_t* text);
