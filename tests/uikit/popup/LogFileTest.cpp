#include "uikit/popup/LogFile.h"

#include "Installation.h"
#include "support/Spies.h"

#include <thread>

namespace fs = std::filesystem;

namespace
{
constexpr size_t kMB = 1 << 20;
const std::string kStamp = "2024-03-05   08:07:06   ";

DWORD g_tick;
WORD g_second;

DWORD WINAPI StoppedTickCount()
{
    return g_tick;
}

void WINAPI StoppedLocalTime(SYSTEMTIME* time)
{
    *time = {2024, 3, 2, 5, 8, 7, g_second, 0};
}

// The clocks stand still unless a test moves them.
class LogFile : public Installation
{
protected:
    LogFile()
    {
        g_tick = MAXDWORD - 1000;
        g_second = 6;
    }
    ~LogFile() override
    {
        ReplaceImport(ModuleInstance(), "GetTickCount", m_tickCount);
        ReplaceImport(ModuleInstance(), "GetLocalTime", m_localTime);
    }

    // Of the file opened in that second.
    static std::wstring NameAt(const std::wstring& second)
    {
        const std::wstring time = L"----2024-03-05 08-07-" + second;
        return L"Log\\test_uikit_popup----unknow" + time + time + L".log";
    }
    std::string Written(const std::wstring& second = L"06") const { return ReadBytes(root / NameAt(second)); }

private:
    void* m_tickCount = ReplaceImport(ModuleInstance(), "GetTickCount", reinterpret_cast<void*>(StoppedTickCount));
    void* m_localTime = ReplaceImport(ModuleInstance(), "GetLocalTime", reinterpret_cast<void*>(StoppedLocalTime));
};

TEST_F(LogFile, WritesFromLevelTwoAndMakesNothingBefore)
{
    CLogFile log(Folder());
    log.Log(1, L"chatter");
    EXPECT_TRUE(fs::is_empty(root));

    log.Log(2, L"%s has %d%%", L"disk", 5);
    log.Log(3, L"worse");
    EXPECT_EQ(Written(), kStamp + "disk has 5%\r\n" + kStamp + "worse\r\n");
}

TEST_F(LogFile, TakesUpANewLevelAfterAMinute)
{
    Write(L"LOG.INI", "[LOG]\nLEVEL=3\n");
    CLogFile log(Folder());
    WritePrivateProfileString(L"LOG", L"LEVEL", L"0", PathOf(L"LOG.INI"));

    g_tick += 59'999;
    log.Log(2, L"early");
    ++g_tick;
    log.Log(0, L"late");
    EXPECT_EQ(Written(), kStamp + "late\r\n");
}

TEST_F(LogFile, StartsANewFileOnceOneIsOverAMegabyte)
{
    Write(NameAt(L"06"), std::string(kMB, '.'));
    CLogFile log(Folder());
    log.Log(2, L"last");
    g_second = 9;
    log.Log(2, L"first");

    EXPECT_EQ(Written().substr(kMB), kStamp + "last\r\n");
    EXPECT_EQ(Written(L"09"), "2024-03-05   08:07:09   first\r\n");
}

TEST_F(LogFile, TrimsTheFolderToItsSizeOldestFirst)
{
    // Seven files of a megabyte; the folder ends up below the limit.
    const std::pair<const wchar_t*, int> cases[] = {{L"6", 5}, {L"1024", 7}, {L"1", 4}, {L"-1", 4}, {L"1025", 4}};
    for (const auto& [size, kept] : cases)
    {
        const auto nameOf = [](int age) { return L"Log\\old" + std::to_wstring(age); };
        for (int age = 1; age <= 7; ++age)
        {
            Write(nameOf(age), std::string(kMB, '.'));
            fs::last_write_time(root / nameOf(age), fs::file_time_type::clock::now() - std::chrono::hours(age));
        }
        WritePrivateProfileString(L"LOG", L"SIZE", size, PathOf(L"LOG.INI"));

        CLogFile(Folder()).Log(2, L"line");
        for (int age = 1; age <= 7; ++age)
            EXPECT_EQ(fs::exists(root / nameOf(age)), age <= kept) << "SIZE=" << size << ", age " << age;
    }
}

TEST_F(LogFile, CutsALongLineAndStillEndsIt)
{
    CLogFile(Folder()).Log(2, L"%s", std::wstring(30'000, L'x').c_str());
    EXPECT_EQ(Written(), kStamp + std::string(10'237 - kStamp.size(), 'x') + "\r\n");
}

TEST_F(LogFile, TriesAgainAfterAFailureToOpen)
{
    Write(L"Log", "a file where the folder should be");
    CLogFile log(Folder());
    log.Log(2, L"lost");
    fs::remove(root / L"Log");
    log.Log(2, L"kept");
    EXPECT_EQ(Written(), kStamp + "kept\r\n");
}

TEST_F(LogFile, LosesNoLineBetweenThreads)
{
    CLogFile log(Folder());
    const auto write = [&] {
        for (int line = 0; line < 300; ++line)
            log.Log(2, L"line");
    };
    {
        const std::jthread threads[] = {std::jthread(write), std::jthread(write), std::jthread(write)};
    }
    EXPECT_EQ(Written().size(), 900 * (kStamp + "line\r\n").size());
}
} // namespace
