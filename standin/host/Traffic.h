#pragma once

#include "classlib/Wnd.h"

#include <functional>
#include <mutex>

CString FromUtf8(std::string_view bytes);

// The edit that shows what went out and what came back. It listens to the network library while it has a window.
class CTrafficView : public CWnd
{
public:
    // The callback for CP808_MSG_SET_CALLNAME_CB; its parameter is the view.
    static void WINAPI OnRollCallResult(int code, const char* devIdno, void* view);

    // A message of the module's to the host's window.
    void NoteHostMessage(UINT id, WPARAM w, LPARAM l);

protected:
    void PreSubclassWindow() override;
    bool RouteMessage(Message& message) override;

private:
    // Safe on any thread. The entry is put into words on the window's, whose code page the module wrote in.
    void Note(std::function<CString()> describe);
    void ShowNoted();
    void Append(const CString& entry) const;

    HWND m_postTo = nullptr; // unlike the window's own handle, never written while other threads read it
    std::mutex m_mutex;
    std::vector<std::function<CString()>> m_noted;
};
