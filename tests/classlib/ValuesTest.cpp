#include "classlib/OleDateTime.h"
#include "classlib/String.h"

#include <gtest/gtest.h>

TEST(String, FormatsWideTextsOfAnyLength)
{
    const std::wstring longText(5000, L'长');
    EXPECT_EQ(CString::Format(L"%s:%02d %0.1f %s", CString(L"里程"), 7, 1234.5, L"km").View(), L"里程:07 1234.5 km");
    EXPECT_EQ(CString::Format(L"%s", longText.c_str()).View(), longText);
}

TEST(String, ConvertsThroughTheThreadsCodePage)
{
    EXPECT_EQ(CString(L"中文 a").ToAnsi(), "\xD6\xD0\xCE\xC4 a");
    EXPECT_EQ(CString::FromAnsi("\xD6\xD0\xCE\xC4 a").View(), L"中文 a");
    EXPECT_EQ(CString().ToAnsi(), "");
}

TEST(String, NeverTurnsALookAlikeIntoASeparator)
{
    const LCID before = GetThreadLocale();
    SetThreadLocale(0x0409);
    EXPECT_EQ(CString(L"a；b｜c").ToAnsi(), "a?b?c");
    SetThreadLocale(before);
}

TEST(OleDateTime, HasNoFieldsWhenItIsNoDate)
{
    const COleDateTime leapDay({2024, 2, 0, 29, 1, 2, 3});
    EXPECT_EQ(leapDay.At(23, 59, 59).GetDay(), 29);
    EXPECT_EQ(leapDay.At(23, 59, 59).GetHour(), 23);
    EXPECT_EQ(COleDateTime({2025, 2, 0, 30}).GetYear(), -1);
}
