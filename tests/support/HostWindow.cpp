/*
 * Plays the host program around the module: it creates a parent window, has the module build its
 * frame in it, names a vehicle and announces that the data is ready. Messages that come back to
 * the parent go through WindowProc, which records them and then runs onMessage. The window's user
 * data links it to its HostWindow, so the object must stay in place while the window lives.
 * Closing takes down the frame first and then the window.
 */
#include "support/HostWindow.h"

#include "resources/CommonIds.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include <utility>

namespace
{
// The host's own address travels through the module as the first argument and comes back here,
// where it leads to the counter.
void WINAPI OnReady(WPARAM host, int zero)
{
    EXPECT_EQ(zero, 0);
    ++reinterpret_cast<HostWindow*>(host)->readyCalls;
}
} // namespace

void HostWindow::Open(int type, int vehicleId)
{
    // The old window is closed before the records are cleared, so nothing recorded while closing
    // is left for the new one.
    Close();
    received.clear();
    readyCalls = 0;
    ui::Run([&] {
        const WNDCLASS host{.lpfnWndProc = WindowProc,
                            .hCursor = LoadCursor(nullptr, IDC_ARROW),
                            .hbrBackground = GetStockBrush(WHITE_BRUSH),
                            .lpszClassName = L"TestHost"};
        // On a later Open this fails because the class exists already, and the window is created
        // from the earlier registration.
        RegisterClass(&host);
        window = CreateWindowEx(WS_EX_CONTROLPARENT, host.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 200, 150,
                                m_module.GetWindowWidth(&type), m_module.GetWindowHeight(&type), nullptr, nullptr,
                                nullptr, nullptr);
        // Messages sent during CreateWindowEx come before this and find a null host, so WindowProc
        // may use it only for the messages it records.
        SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetForegroundWindow(window);

        EXPECT_EQ(m_module.CreateFrame(window, &frame, type), 0);
        m_module.MoveFrame(frame);
        m_module.Msg(CP808_MSG_SET_VEHICLE, 0, vehicleId);
    });
    AnnounceData();
}

void HostWindow::AnnounceData()
{
    ui::Act([this] {
        m_module.Msg(CP808_MSG_DATA_READY, reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(OnReady));
    });
}

void HostWindow::DestroyFrame()
{
    ui::Run([this] {
        // The member is null before the module is called, so a nested or later call doesn't
        // destroy the frame twice. Close depends on this after WM_CLOSE has already destroyed it.
        if (frame)
            m_module.DestroyFrame(std::exchange(frame, nullptr));
    });
}

void HostWindow::Close()
{
    if (!window)
        return;
    DestroyFrame();
    ui::Act([closing = std::exchange(window, nullptr)] { DestroyWindow(closing); });
}

HWND HostWindow::Frame() const
{
    return window ? GetFirstChild(window) : nullptr;
}

HWND HostWindow::Form() const
{
    HWND child = GetFirstChild(Frame());
    // The form is recognised as the first child of the frame with a cancel button; without one the
    // result is null.
    while (child && !GetDlgItem(child, IDC_BTN_CANCEL))
        child = GetNextSibling(child);
    return child;
}

HWND HostWindow::Tree() const
{
    return FindDescendant(Frame(), WC_TREEVIEW);
}

LRESULT CALLBACK HostWindow::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l)
{
    auto* const host = reinterpret_cast<HostWindow*>(GetWindowLongPtr(window, GWLP_USERDATA));
    if (message == WM_CLOSE || message == WM_DLGMAIN_ALARM_HANDLED)
        host->received.push_back({message, w, l});
    else if (message == WM_DLGMAIN_CHECKPOST_ANSWER)
        host->received.push_back({message, 0, l, reinterpret_cast<const char*>(w)});
    else
        return DefWindowProc(window, message, w, l);

    // The record is in place before the callback runs. Returning 0 keeps WM_CLOSE from
    // DefWindowProc, which would destroy the window; it stays until Close.
    host->onMessage(message);
    return 0;
}

std::ostream& operator<<(std::ostream& out, const HostWindow::Received& received)
{
    return out << "message " << received.message << " (" << received.w << ", " << received.l << ") " << received.text;
}
