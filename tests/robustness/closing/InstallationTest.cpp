#include "resources/AreasIds.h"
#include "support/EveryTypeTest.h"
#include "support/GridDriver.h"

#include <filesystem>
#include <fstream>

using Installation = EveryTypeTest;

namespace
{
std::wstring BareFolder()
{
    return InstalledPath(L"bare installation\\");
}

DWORD WINAPI HostInBareFolder(HMODULE, wchar_t* path, DWORD size)
{
    return lstrlen(lstrcpyn(path, (BareFolder() + L"Host.exe").c_str(), static_cast<int>(size)));
}

std::vector<std::wstring> g_loaded;

HMODULE WINAPI NoteLoading(const wchar_t* path, HANDLE file, DWORD flags)
{
    g_loaded.emplace_back(path);
    return LoadLibraryEx(path, file, flags);
}
} // namespace

TEST_F(Installation, TheModuleIsLoadedAndUnloadedTwentyTimes)
{
    int gdiObjects = 0;
    for (int round = 0; round < 20 && !HasFailure(); ++round)
    {
        // The route's editor uses every window class, and its balloon a thread.
        OpenReadyToSend(CMD_TYPE_ROUTE);
        form.Send();
        network.Succeed();
        EXPECT_EQ(CloseTip(), Say(Text::CommandSucceeded));
        StartPicking();
        GridDriver(Popup().Control(IDC_AREA_GRID)).Choose(0, 5, Say(Text::SpeedLimit)).Edit(0, 2, L"95");
        ui::Run([this] { module.CallName("013800000001"); });
        host.Close();

        module.Unload();
        ASSERT_EQ(GetModuleHandle(L"Tamsorin.dll"), nullptr);
        EXPECT_EQ(vorlink::Complaints(), std::vector<std::string>{});
        if (round == 1)
            gdiObjects = LiveGdiObjects();
        module.Load();
    }
    EXPECT_LE(LiveGdiObjects(), gdiObjects);
}

TEST_F(Installation, ABalloonOnItsWayKeepsTheModuleLoaded)
{
    Open(CMD_TYPE_CIRCLE);
    StartPicking();
    GridDriver(Popup().Control(IDC_AREA_GRID)).Type(0, 1, L"95");

    // Holding the new thread back at its first instruction puts it after anything that the host may do.
    static HANDLE held;
    decltype(&CreateThread) const holdBack = [](SECURITY_ATTRIBUTES*, SIZE_T, LPTHREAD_START_ROUTINE start,
                                                void* parameter, DWORD, DWORD*) {
        DWORD id = 0;
        held = CreateThread(nullptr, 0, start, parameter, CREATE_SUSPENDED, &id);
        return OpenThread(SYNCHRONIZE, FALSE, id);
    };
    ReplaceImport(module.handle, "CreateThread", reinterpret_cast<void*>(holdBack));
    ui::PressKey(VK_RETURN);
    host.Close();
    module.Unload();
    ASSERT_NE(GetModuleHandle(L"Tamsorin.dll"), nullptr);

    ResumeThread(held);
    WaitForSingleObject(held, INFINITE);
    CloseHandle(held);
    EXPECT_EQ(GetModuleHandle(L"Tamsorin.dll"), nullptr);
}

TEST_F(Installation, TheThemeLibraryComesFromTheSystemFolderOnly)
{
    ReplaceImport(module.handle, "LoadLibraryExW", reinterpret_cast<void*>(NoteLoading));
    Open(CMD_TYPE_ROUTE);
    StartPicking();
    GridDriver(Popup().Control(IDC_AREA_GRID)).Choose(0, 5, Say(Text::SpeedLimit));
    host.Close();

    wchar_t system[MAX_PATH]{};
    GetSystemDirectory(system, MAX_PATH);
    EXPECT_EQ(std::ranges::count(g_loaded, system + std::wstring(L"\\UxTheme.dll")), 1);
}

TEST_F(Installation, NothingCrashesWithoutLanguageThemeOrLogFolder)
{
    std::filesystem::create_directory(BareFolder());
    std::ofstream(std::filesystem::path(BareFolder() + L"Log")) << "a file, where the folder would have to be";
    module.Unload();
    module.Load(L"missing");
    ReplaceImport(module.handle, "GetModuleFileNameW", reinterpret_cast<void*>(HostInBareFolder));
    vorlink::Reset(vorlink::Mode::Immediate);

    // The buttons have no pictures and so no size; keys still work.
    const auto escapeFromAll = [] {
        vorlink::WaitUntilIdle();
        ui::Settle();
        for (int tips = 0; tips < 3 && TopModal(); ++tips)
            ui::PressKey(VK_ESCAPE);
        EXPECT_EQ(TopModal(), nullptr);
    };
    for (int type = 0; type < CMD_TYPE_COUNT; ++type)
    {
        SCOPED_TRACE(type);
        Open(type);
        RECT cancel;
        GetClientRect(form.Control(IDC_BTN_CANCEL), &cancel);
        ASSERT_TRUE(IsRectEmpty(&cancel)) << "the theme was found after all";

        if (PicksAShape(type))
        {
            PostMessage(form.window, WM_COMMAND, IDC_AREA_SELECT, 0);
            escapeFromAll();
        }
        PostSend();
        ui::Settle();
        escapeFromAll();
    }
    EXPECT_GT(network.Count(), 0);

    host.Close();
    std::filesystem::remove_all(BareFolder());
}
