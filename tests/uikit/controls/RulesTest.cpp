/*
 * Checks the rules behind the controls as plain calculations, without opening a window. Tables
 * pair inputs with expected results for edit validation, progress texts and the place of a
 * drop-down list. A last test covers the choice of the themed look.
 */
#include "uikit/controls/DropPlacement.h"
#include "uikit/controls/GridCell.h"
#include "uikit/controls/VisualStyles.h"

#include <gtest/gtest.h>

TEST(EditRules, JudgeTheWholeValueAndItsForm)
{
    const struct
    {
        int kind, min, max;
        // Empty text passes where zero is in range and fails where the range starts at 1. The
        // value with twenty decimals would round to -180 as a double. 4294967297 and
        // 18446744073709551617 are 2^32 + 1 and 2^64 + 1, which would wrap to an acceptable 1.
        std::vector<std::wstring> good, bad;
    } cases[] = {
        {EDIT_KIND_DECIMAL,
         -180,
         180,
         {L"", L"-0.5", L"-.5", L"180", L"-180", L"180.000", L"179.999"},
         {L"180.5", L"-180.00000000000000000001", L"181", L"1-2", L"-", L"-.", L".5", L"5.", L"1.2.3", L"+1", L"1e1"}},
        {EDIT_KIND_DECIMAL, 0, 10, {L"-0.0", L"0.1"}, {L"-0.1", L"-.1"}},
        {EDIT_KIND_DIGITS, 0, 100, {L"", L"007"}, {L"7a", L" 7", L"1.0", L"4294967297", L"18446744073709551617"}},
        {EDIT_KIND_DIGITS, 1, INT_MAX, {L"2147483647"}, {L"", L"2147483648"}},
        {2, 1, 9, {L" +7 bags"}, {L"bags", L"10 bags"}},
    };
    for (const auto& [kind, min, max, good, bad] : cases)
    {
        const XEDITPARAMS params{.nMax = max, .nMin = min, .bValidate = true, .nKind = kind};
        for (const std::wstring& text : good)
            EXPECT_TRUE(params.Accepts(text)) << text;
        for (const std::wstring& text : bad)
            EXPECT_FALSE(params.Accepts(text)) << text;
    }
    EXPECT_TRUE(XEDITPARAMS().Accepts(L"anything, unless asked to validate"));
}

TEST(ProgressText, FormatsOneIntegerAndNothingElse)
{
    // Only the first integer conversion takes the 42, so %x gives 2a and a second %d stays as
    // text. Conversions that would need other arguments, or an enormous width, are left as they
    // stand.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L"42%"},
        {L"%03ld%% sent", L"042% sent"},
        {L"%d of %d", L"42 of %d"},
        {L"%s%n %x", L"%s%n 2a"},
        {L"%*d %", L"%*d %"},
        {L"%999999999d", L"%999999999d"},
        {L"%%d", L"%d"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_STREQ((GRIDCELLDATA{.nProgressPercent = 42, .strProgressText = format}.ProgressText()), expected);
}

TEST(DropPlacement, KeepsTheWindowOnItsScreen)
{
    const struct
    {
        const char* name;
        CPoint combo; // 100 by 20, on a second screen
        // Entries are 10 high and the frame adds 2, so three entries need 32 pixels. A maxVisible
        // of -1 sets no limit. With the combo at 731 only 49 pixels remain below, one short of
        // five entries, and the list opens upwards although 32 would fit.
        int entries, maxVisible, widestText;
        CRect expected;
    } cases[] = {
        {"all entries", {1100, 100}, 3, 5, 10, {1100, 120, 1200, 152}},
        {"limited", {1100, 100}, 50, 5, 10, {1100, 120, 1200, 172}},
        {"room for the grip", {1100, 100}, 0, -1, 0, {1100, 120, 1200, 136}},
        {"cut at the bottom", {1100, 700}, 50, -1, 10, {1100, 720, 1200, 800}},
        {"upwards", {1100, 731}, 3, -1, 10, {1100, 699, 1200, 731}},
        {"cut at the top", {1100, 731}, 500, -1, 10, {1100, 0, 1200, 731}},
        {"moved left", {1850, 100}, 3, -1, 176, {1800, 120, 2000, 152}},
        {"too wide", {1850, 100}, 3, -1, 5000, {1000, 120, 2000, 152}},
    };
    for (const auto& [name, combo, entries, maxVisible, widestText, expected] : cases)
    {
        const CRect placed =
            DropPlacement{{1000, 0, 2000, 800}, {combo, {100, 20}}, {16, 16}, 10, entries, widestText, maxVisible, 5}
                .Place();
        EXPECT_TRUE(EqualRect(&placed, &expected)) << name;
    }
}

TEST(ThemedLook, IsForThreeSchemesOfVersionSix)
{
    // The calls below change one argument at a time, so each refusal has a single cause.
    EXPECT_TRUE(SuitsThemedLook(6, 0, L"NormalColor"));
    EXPECT_FALSE(SuitsThemedLook(6, 10, L"NormalColor"));
    EXPECT_FALSE(SuitsThemedLook(6, 0, L"Blue"));
}
