#include "common/Encoding.h"
#include "common/MapPoints.h"
#include "common/Time.h"

#include <gtest/gtest.h>

TEST(CompareSystemTime, OrdersAnyTwoDatesToTheSecond)
{
    const struct
    {
        SYSTEMTIME a, b;
        int expected;
    } cases[]{
        {{2024, 1, 0, 1, 0, 0, 1}, {2024, 1, 0, 1}, 1},
        {{2024, 1, 0, 1, 0, 0, 0, 900}, {2024, 1, 0, 1}, 0},
        {{2026, 1, 0, 1}, {2099, 12, 0, 31}, -1}, // more seconds apart than 31 bits hold
        {{9999, 1, 0, 1}, {1601, 1, 0, 1}, 1},
        {{}, {2024, 1, 0, 1}, -1},
        {{2024, 1, 0, 1}, {}, 1},
        {{}, {}, -1},
    };
    for (const auto& [a, b, expected] : cases)
        EXPECT_EQ(CompareSystemTime(&a, &b), expected) << a.wYear << " against " << b.wYear;
}

TEST(TickElapsed, SurvivesAWrapOfTheCounter)
{
    const DWORD beforeTheWrap = GetTickCount() - 0xF0000000;
    EXPECT_TRUE(TickElapsed(&beforeTheWrap, 0xF0000000));
    EXPECT_FALSE(TickElapsed(&beforeTheWrap, 0xFF000000));
}

TEST(FormatCmdTime, TakesTheDayFromOneValueAndTheTimeFromTheOther)
{
    const COleDateTime date({2025, 3, 0, 7, 22, 33, 44});
    const COleDateTime time({1999, 12, 0, 31, 8, 5, 9});
    EXPECT_EQ(FormatCmdTime(date, time).View(), L"250307080509");
}

TEST(SplitPairList, PairsWholeValuesAndDropsNothing)
{
    const struct
    {
        const wchar_t *latitudes, *longitudes;
        MapPointList expected;
    } cases[]{
        {L"22.5", L"113.1", {{L"22.5", L"113.1"}}},
        {L"1, 2,-3", L"4,,6", {{L"1", L"4"}, {L" 2", L""}, {L"-3", L"6"}}},
        {L"1,2,3", L"4,5", {{L"1", L"4"}, {L"2,3", L"5"}}},
        {L"", L"4", {}},
        {L"1", L"", {}},
    };
    for (const auto& [latitudes, longitudes, expected] : cases)
    {
        MapPointList points;
        EXPECT_EQ(SplitPairList(latitudes, longitudes, &points), std::ssize(expected));
        EXPECT_TRUE(points == expected) << latitudes;
    }
}

TEST(Encoding, ConvertsWholeTextsOrNothing)
{
    wchar_t wide[4];
    EXPECT_EQ(Utf8ToWide("\xE7\xB2\xA4"
                         "B",
                         wide, 4),
              3);
    EXPECT_STREQ(wide, L"粤B");
    EXPECT_EQ(Utf8ToWide("four", wide, 4), 0);
    EXPECT_EQ(Utf8ToWide(nullptr, wide, 4), 0);
    EXPECT_EQ(WideToAnsi(L"a", nullptr, 0), 0);
}

TEST(Encoding, CutsBeforeACharacterThatDoesNotFit)
{
    EXPECT_EQ(ToAnsiWithin(L"a中文", 5), "a\xD6\xD0\xCE\xC4");
    EXPECT_EQ(ToAnsiWithin(L"a中文b", 4), "a\xD6\xD0");
}
