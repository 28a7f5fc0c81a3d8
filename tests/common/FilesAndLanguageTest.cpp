#include "common/Files.h"
#include "common/Language.h"
#include "support/Module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace
{
class ScratchFolder : public testing::Test
{
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override
    {
        CLanguage::Release();
        fs::remove_all(folder);
    }

    CString Write(const wchar_t* name, const std::string& content, int daysOld = 0) const
    {
        const fs::path path = folder + name;
        std::ofstream(path, std::ios::binary) << content;
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::days(daysOld));
        return path.c_str();
    }

    std::set<std::wstring> Listing() const
    {
        std::set<std::wstring> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename());
        return names;
    }

    const std::wstring folder = InstalledPath(L"scratch of the common tests\\");
};

using Folders = ScratchFolder;
using Language = ScratchFolder;
} // namespace

TEST_F(Folders, TheExecutableIsFoundByFolderAndBaseName)
{
    EXPECT_EQ(GetExeFolder(), InstalledPath(L""));
    EXPECT_STREQ(GetExeBaseName(), L"test_common");
}

TEST_F(Folders, CreatingAPathMakesItsParentsAndTellsWhetherItWasThere)
{
    const std::wstring path = folder + L"a\\b\\";
    EXPECT_FALSE(CreateFolderPath(path.c_str()));
    EXPECT_TRUE(fs::is_directory(folder + L"a\\b"));
    EXPECT_TRUE(CreateFolderPath(path.c_str()));
}

TEST_F(Folders, TrimmingDeletesTheOldestFilesUntilBelowTheLimit)
{
    const std::string quarter(1 << 18, 'x');
    const UniqueHandle inUse = OpenFileHandle(Write(L"d oldest", quarter, 9), GENERIC_READ, OPEN_EXISTING);
    Write(L"c old", quarter, 5);
    Write(L"a new", quarter, 1);
    fs::create_directory(folder + L"folder");

    TrimFolderTimed(folder.c_str(), 1);
    EXPECT_EQ(Listing().size(), 4U);

    Write(L"b newest", quarter); // exactly the limit
    TrimFolderTimed(folder.c_str(), 1);
    EXPECT_EQ(Listing(), (std::set<std::wstring>{L"a new", L"b newest", L"d oldest", L"folder"}));
}

TEST_F(Language, ReadsEachTextOnceFromTheLastFileThatOpened)
{
    CLanguage& language = *CLanguage::Instance();
    EXPECT_TRUE(language.GetString(1).IsEmpty());

    const CString first = Write(L"first.ini", "[STRING]\n1=one\n02=zero\n3=\n4=" + std::string(300, 'x'));
    EXPECT_TRUE(language.Load(first));
    EXPECT_EQ(language.GetString(1).View(), L"one");
    EXPECT_TRUE(language.GetString(2).IsEmpty());
    EXPECT_TRUE(language.GetString(3).IsEmpty());
    EXPECT_EQ(language.GetString(4).GetLength(), 258);

    Write(L"first.ini", "[STRING]\n1=changed\n3=three\n", 1);
    EXPECT_FALSE(language.Load(first));
    EXPECT_FALSE(language.Load(first + L".missing"));
    EXPECT_EQ(language.GetString(1).View(), L"one");
    EXPECT_EQ(language.GetString(3).View(), L"three");

    EXPECT_TRUE(language.Load(Write(L"second.ini", "[STRING]\n1=uno\n")));
    EXPECT_EQ(language.GetString(1).View(), L"uno");
}

TEST_F(Language, TheTwoWarningsThatAnOlderFileLacksAreBuiltIn)
{
    CLanguage::Instance()->Load(Write(L"old.ini", "[STRING]\n12814=the host's own\n"));
    EXPECT_FALSE(Localize(Text::CommandTooLong).IsEmpty());
    EXPECT_EQ(Localize(Text::RouteTruncated).View(), L"the host's own");
    EXPECT_TRUE(Localize(Text::Send).IsEmpty());

    CLanguage::Instance()->Load(Write(L"older.ini", "[STRING]\n"));
    EXPECT_FALSE(Localize(Text::RouteTruncated).IsEmpty());
}

TEST_F(Language, BothFilesHaveEveryTextThatTheCodeCanAskFor)
{
    std::ifstream header(TAMSORIN_SOURCE_DIR "/src/common/Text.h");
    const std::regex enumerator(R"(^\s+(\w+) = ([1-9]\d*),)");
    std::vector<std::pair<std::string, int>> texts;
    std::smatch match;
    for (std::string line; std::getline(header, line);)
    {
        if (std::regex_search(line, match, enumerator))
            texts.emplace_back(match[1], std::stoi(match[2]));
    }
    ASSERT_GT(texts.size(), 200U);

    for (const wchar_t* file : {L"en", L"zh"})
    {
        ASSERT_TRUE(CLanguage::Instance()->Load(LanguagePath(file).c_str()));
        for (const auto& [name, number] : texts)
            EXPECT_FALSE(CLanguage::Instance()->GetString(number).IsEmpty()) << file << " lacks " << name;
    }
    EXPECT_EQ(Localize(Text::Cancel).View(), L"取消");
}
