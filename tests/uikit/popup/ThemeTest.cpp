#include "uikit/popup/Theme.h"

#include "Canvas.h"
#include "Installation.h"

namespace
{
using Theme = Installation;

// The colour that a gradient has on its first row.
COLORREF TopOfBar(const CPathManager& theme, bool bottom)
{
    const Canvas canvas;
    theme.DrawBarBackground(canvas, canvas.area, bottom);
    return canvas.At(50, 0);
}

COLORREF PopupColorAt(const CPathManager& theme, int x, int y)
{
    const Canvas canvas;
    theme.DrawPopupBackground(canvas, canvas.area);
    return canvas.At(x, y);
}

TEST(RgbText, IsReadLeniently)
{
    const std::pair<const wchar_t*, COLORREF> cases[] = {
        {L"255,0,0", 0x0000FF},  {L"0, 0, 255", 0xFF0000},   {L"300,0,0", 0x00002C},
        {L"12.9,3,4", 0x04030C}, {L"10,20,30,40", 0x1E140A}, {L"200,100", 0x0064C8},
        {L"red,,7", 0x070000},   {L"-1,010", 0x000AFF},      {L"", 0},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(ParseRgbText(text), color) << text;
}

TEST_F(Theme, FolderAndDefaultColoursFollowTheStyle)
{
    const struct
    {
        const char* settings;
        const wchar_t* folder;
        COLORREF title;
        COLORREF frame;
    } cases[] = {
        {nullptr, L"Default", 0xB4B4B4, 0x7F7F7F},
        {"[CONFIG]\nUI_STYLE=2\n[STYLE0]\nFOLDER=Plain\n", L"Default", 0xE3B585, 0x8B4C0F},
        {"[CONFIG]\nUI_STYLE=3\n[STYLE3]\nFOLDER=Night\n", L"Night", 0xB4B4B4, 0x7F7F7F},
    };
    int number = 0;
    for (const auto& expected : cases)
    {
        const std::wstring host = std::to_wstring(++number) + L"\\";
        if (expected.settings)
            Write(host + L"UIStyle.ini", expected.settings);

        const CPathManager theme(PathOf(host));
        EXPECT_STREQ(theme.GetThemeFolder(), PathOf(host + L"Theme\\" + expected.folder + L"\\"));
        EXPECT_EQ(TopOfBar(theme, false), expected.title) << number;
        EXPECT_EQ(PopupColorAt(theme, 0, 50), expected.frame) << number;
        EXPECT_EQ(PopupColorAt(theme, 50, 50), kWhite);
        EXPECT_FALSE(theme.IsFlatDesign());
    }
}

TEST_F(Theme, ColourFileOverridesKeyByKey)
{
    Write(L"Theme\\Default\\color_config.ini", "[COLOR]\n"
                                               "m_dwRGBWndPopoTitle[0]=1,2,3\n"
                                               "m_dwRGBWndPopoBottom[0]=4,5,6\n"
                                               "m_dwRGBDlgPopupBase=7,8,9\n"
                                               "m_dwRGBDlgPopupBaseBK=10,11,12\n"
                                               "m_dwRGBDlgPopupBaseCtrlBK=\n"
                                               "m_nFlatDesign=1\n");
    const CPathManager theme(Folder());

    EXPECT_EQ(TopOfBar(theme, false), RGB(1, 2, 3));
    EXPECT_EQ(TopOfBar(theme, true), RGB(4, 5, 6));
    EXPECT_EQ(theme.GetTitleTextColor(), 0x3C3C3Cu) << "a missing key has its default";
    EXPECT_EQ(theme.GetControlBackColor(), kBlack) << "an empty one does not";
    EXPECT_TRUE(theme.IsFlatDesign());

    for (const CPoint frame : {CPoint(0, 50), {99, 50}, {50, 29}, {50, 90}})
        EXPECT_EQ(PopupColorAt(theme, frame.x, frame.y), RGB(7, 8, 9));
    for (const CPoint inside : {CPoint(1, 30), {98, 89}})
        EXPECT_EQ(PopupColorAt(theme, inside.x, inside.y), RGB(10, 11, 12));
}
} // namespace
