#pragma once

// All windows live on a thread of their own, as in a host, and the test plays the operator from outside.
// A modal window therefore never blocks a test: it is just another window to look at.

#include <windows.h>

#include <functional>
#include <optional>
#include <type_traits>

namespace ui
{
// Both threads run under it, so that the ANSI code page is 936.
constexpr LCID kChineseLocale = 0x0804;

void Start();
void Stop();

// Starts the action on the window thread and returns.
void Post(std::function<void()> action);

// Runs the action on the window thread and waits for it. It must not open a modal window.
void Run(const std::function<void()>& action);

template <class Query>
auto Call(Query query)
{
    if constexpr (std::is_void_v<decltype(query())>)
    {
        Run(query);
    }
    else
    {
        std::optional<decltype(query())> result;
        Run([&] { result.emplace(query()); });
        return std::move(*result);
    }
}

// Waits until the window thread has no message, input or painting left to do, in whichever loop it is.
void Settle();

// Post, then Settle: for what may open a modal window.
void Act(std::function<void()> action);

// Asks on the window thread until the answer is yes. False when patience runs out.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

// The real mouse and keyboard. Each settles.
void MoveMouse(POINT screen);
void Click(POINT screen);
void DoubleClick(POINT screen);
void PressKey(WORD key, WORD modifier = 0);

POINT ToScreen(HWND window, POINT client);
POINT CenterOf(HWND window);
} // namespace ui
