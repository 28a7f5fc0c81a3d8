#pragma once

#include "support/Module.h"

#include <functional>
#include <string>
#include <vector>

// A host's command window, with the frame inside it.
class HostWindow
{
public:
    struct Received
    {
        UINT message;
        WPARAM w = 0; // 0 where it is a text
        LPARAM l = 0;
        std::string text;

        bool operator==(const Received&) const = default;
    };

    explicit HostWindow(Module& module) : m_module(module) {}
    HostWindow(const HostWindow&) = delete;
    ~HostWindow() { Close(); }

    // All of a host's calls, up to the data being ready. Closes the window before, if there is one.
    void Open(int type, int vehicleId);
    void AnnounceData();
    void DestroyFrame();
    void Close();

    HWND Frame() const;
    HWND Form() const;
    HWND Tree() const;

    HWND window = nullptr;
    CDlgMain* frame = nullptr;
    int readyCalls = 0;
    // WM_CLOSE and the two notices, in order.
    std::vector<Received> received;
    // Runs inside each of them, on the window thread. Like a real host, the default destroys the frame on WM_CLOSE.
    std::function<void(UINT message)> onMessage = [this](UINT message) {
        if (message == WM_CLOSE)
            DestroyFrame();
    };

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);

    Module& m_module;
};

std::ostream& operator<<(std::ostream& out, const HostWindow::Received& received);
