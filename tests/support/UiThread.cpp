#include "support/UiThread.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace ui
{
namespace
{
// Only a test that is failing anyway ever waits this long.
constexpr DWORD kPatienceMs = 60'000;
constexpr UINT WM_RUN_ACTION = WM_APP;

std::thread g_thread;
HWND g_mailbox;
HANDLE g_done;

LRESULT CALLBACK MailboxProc(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message != WM_RUN_ACTION)
        return DefWindowProc(window, message, w, l);
    const std::unique_ptr<std::function<void()>> action(reinterpret_cast<std::function<void()>*>(l));
    (*action)();
    return 0;
}

void RunLoop()
{
    SetThreadLocale(kChineseLocale);
    const WNDCLASS mailbox{.lpfnWndProc = MailboxProc, .lpszClassName = L"TestMailbox"};
    RegisterClass(&mailbox);
    g_mailbox = CreateWindow(mailbox.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetEvent(g_done);

    for (MSG queued; GetMessage(&queued, nullptr, 0, 0) > 0;)
    {
        const bool key = queued.message >= WM_KEYFIRST && queued.message <= WM_KEYLAST;
        if (key && IsDialogMessage(GetAncestor(queued.hwnd, GA_ROOT), &queued))
            continue;
        TranslateMessage(&queued);
        DispatchMessage(&queued);
    }
}

void AwaitDone()
{
    if (WaitForSingleObject(g_done, kPatienceMs) == WAIT_OBJECT_0)
        return;
    // The action still refers to the test's stack, so there is no going on.
    ADD_FAILURE() << "The window thread does not come back: it hangs, or an action opened a modal window.";
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 1);
}

void ClickTimes(POINT screen, int clicks)
{
    // The clock is ours, so that the speed of the machine never decides what is a double click.
    static DWORD time = GetTickCount();
    time += 2 * GetDoubleClickTime();

    MoveMouse(screen);
    std::vector<INPUT> events;
    for (int click = 0; click < clicks; ++click)
    {
        for (const DWORD flag : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP})
            events.push_back({.type = INPUT_MOUSE, .mi = {.dwFlags = flag, .time = time}});
    }
    SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
    Settle();
}
} // namespace

void Start()
{
    g_done = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    g_thread = std::thread(RunLoop);
    AwaitDone();
}

void Stop()
{
    Post([] { PostQuitMessage(0); });
    g_thread.join();
    CloseHandle(g_done);
}

void Post(std::function<void()> action)
{
    PostMessage(g_mailbox, WM_RUN_ACTION, 0, reinterpret_cast<LPARAM>(new std::function(std::move(action))));
}

void Run(const std::function<void()>& action)
{
    if (GetCurrentThreadId() == GetWindowThreadProcessId(g_mailbox, nullptr))
        return action();

    Post([&action] {
        action();
        SetEvent(g_done);
    });
    AwaitDone();
}

bool WaitUntil(const std::function<bool()>& condition)
{
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatienceMs; Sleep(1))
    {
        if (Call(condition))
            return true;
    }
    return false;
}

void Settle()
{
    const auto idle = [] {
        MSG posted;
        return !PeekMessage(&posted, nullptr, 0, 0, PM_NOREMOVE | PM_QS_INPUT | PM_QS_PAINT | QS_POSTMESSAGE << 16);
    };
    EXPECT_TRUE(WaitUntil(idle)) << "The window thread never comes to rest.";
}

void Act(std::function<void()> action)
{
    Post(std::move(action));
    Settle();
}

void MoveMouse(POINT screen)
{
    // On the window thread, because Wine discards the X server's late echo of an earlier move only for the thread
    // that moves the cursor.
    Act([screen] { SetCursorPos(screen.x, screen.y); });
}

void Click(POINT screen)
{
    ClickTimes(screen, 1);
}

void DoubleClick(POINT screen)
{
    ClickTimes(screen, 2);
}

void PressKey(WORD key, WORD modifier)
{
    const auto send = [](WORD which, DWORD flags) {
        if (which)
            keybd_event(static_cast<BYTE>(which), static_cast<BYTE>(MapVirtualKey(which, MAPVK_VK_TO_VSC)), flags, 0);
    };
    send(modifier, 0);
    send(key, 0);
    send(key, KEYEVENTF_KEYUP);
    send(modifier, KEYEVENTF_KEYUP);
    Settle();
}

POINT ToScreen(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    return client;
}

POINT CenterOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
} // namespace ui
