#include "uikit/popup/Theme.h"

#include "common/Files.h"
#include "uikit/popup/Drawing.h"

#include <cwchar>

namespace
{
// The one style whose default colours are not grey.
constexpr int kBlueStyle = 2;

constexpr COLORREF kBarGrey = RGB(180, 180, 180);
constexpr COLORREF kBarBlue = RGB(133, 181, 227);
constexpr COLORREF kFrameGrey = RGB(127, 127, 127);
constexpr COLORREF kFrameBlue = RGB(15, 76, 139);

constexpr int kFontHeight = 11;

CString ReadSetting(const CString& file, const wchar_t* section, const wchar_t* key, const wchar_t* fallback)
{
    wchar_t value[MAX_PATH]{};
    GetPrivateProfileString(section, key, fallback, value, MAX_PATH, file);
    return value;
}

int GetUIStyle(const CString& styleFile)
{
    return static_cast<int>(GetPrivateProfileInt(L"CONFIG", L"UI_STYLE", 0, styleFile));
}
} // namespace

CPathManager::CPathManager() : CPathManager(GetExeFolder()) {}

CPathManager::CPathManager(const CString& baseFolder)
{
    Init(baseFolder);
    LoadColors();
}

void CPathManager::Init(const CString& baseFolder)
{
    const CString styleFile = baseFolder + L"UIStyle.ini";
    m_nUIStyle = GetUIStyle(styleFile);
    const CString folder = ReadSetting(styleFile, CString::Format(L"STYLE%d", m_nUIStyle), L"FOLDER", L"Default");
    m_strThemeFolder = baseFolder + L"Theme\\" + folder + L"\\";
}

void CPathManager::LoadColors()
{
    const bool blue = m_nUIStyle == kBlueStyle;
    m_dwRGBWndPopoTitle[0] = ReadColor(L"m_dwRGBWndPopoTitle[0]", blue ? kBarBlue : kBarGrey);
    m_dwRGBWndPopoTitle[1] = ReadColor(L"m_dwRGBWndPopoTitle[1]", kWhite);
    m_dwRGBWndPopoTitle[2] = ReadColor(L"m_dwRGBWndPopoTitle[2]", kDarkGrey);
    m_dwRGBWndPopoBottom[0] = ReadColor(L"m_dwRGBWndPopoBottom[0]", kWhite);
    m_dwRGBWndPopoBottom[1] = ReadColor(L"m_dwRGBWndPopoBottom[1]", kBarGrey);
    m_nFlatDesign = static_cast<int>(ReadColor(L"m_nFlatDesign", 0));
    m_dwRGBDlgPopupBase = ReadColor(L"m_dwRGBDlgPopupBase", blue ? kFrameBlue : kFrameGrey);
    m_dwRGBDlgPopupBaseBK = ReadColor(L"m_dwRGBDlgPopupBaseBK", kWhite);
    m_dwRGBDlgPopupBaseCtrlBK = ReadColor(L"m_dwRGBDlgPopupBaseCtrlBK", kWhite);
}

COLORREF CPathManager::ReadColor(const wchar_t* key, COLORREF fallback) const
{
    const CString usual = CString::Format(L"%d,%d,%d", GetRValue(fallback), GetGValue(fallback), GetBValue(fallback));
    return ParseRgbText(ReadSetting(m_strThemeFolder + L"color_config.ini", L"COLOR", key, usual));
}

void CPathManager::DrawBarBackground(HDC dc, const CRect& rect, bool bottom) const
{
    const COLORREF* const colors = bottom ? m_dwRGBWndPopoBottom : m_dwRGBWndPopoTitle;
    GradientRect(dc, rect, colors[0], colors[1]);
}

void CPathManager::DrawPopupBackground(HDC dc, const CRect& rect) const
{
    FillRectColor(dc, rect, m_dwRGBDlgPopupBase);
    FillRectColor(dc, {rect.left + 1, rect.top + kTitleBarHeight, rect.right - 1, rect.bottom - kBottomBarHeight},
                  m_dwRGBDlgPopupBaseBK);
}

CGlobalFont::CGlobalFont()
{
    LOGFONT font{};
    SystemParametersInfo(SPI_GETICONTITLELOGFONT, sizeof font, &font, 0);
    font.lfHeight = -kFontHeight;
    font.lfCharSet = ANSI_CHARSET;
    lstrcpyn(font.lfFaceName, L"Tahoma", LF_FACESIZE);
    m_normalFont = CFont(CreateFontIndirect(&font));
}

CString GetThemeFolderPath()
{
    return CPathManager::Instance().GetThemeFolder();
}

COLORREF ParseRgbText(const wchar_t* text)
{
    BYTE channels[3]{};
    for (BYTE& channel : channels)
    {
        channel = static_cast<BYTE>(_wtoi64(text));
        const wchar_t* const comma = std::wcschr(text, L',');
        text = comma ? comma + 1 : L"";
    }
    return RGB(channels[0], channels[1], channels[2]);
}
