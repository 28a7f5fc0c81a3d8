#pragma once

#include "classlib/MessageMap.h"
#include "classlib/String.h"

#include <memory>
#include <vector>

// A window and the object that handles its messages. All windows of a module live on one thread.
//
// Any call that sends or waits for messages may end with the window destroyed: a host closes a command window
// whenever it likes. That is safe without further checks, because
//  - an object held by a WindowPtr is not deleted until every handler on the stack has returned,
//  - the operations below do nothing once the window is gone, and
//  - a modal dialog ends, as cancelled, with the window whose handler started it.
class CWnd : CNonCopyable
{
public:
    CWnd() = default;
    virtual ~CWnd();

    // A null class name gives a plain window of ours.
    BOOL Create(const wchar_t* className, DWORD style, const CRect& rect, HWND parent, int id, DWORD exStyle = 0);
    BOOL SubclassWindow(HWND window);
    virtual BOOL DestroyWindow();

    // Null before the window is created and after it is destroyed.
    HWND GetSafeHwnd() const { return m_hWnd; }
    HWND GetParent() const { return ::GetParent(m_hWnd); }
    HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }

    LRESULT SendMessage(UINT id, WPARAM w = 0, LPARAM l = 0) const { return ::SendMessage(m_hWnd, id, w, l); }
    BOOL PostMessage(UINT id, WPARAM w = 0, LPARAM l = 0) const { return m_hWnd && ::PostMessage(m_hWnd, id, w, l); }
    void SetTimer(UINT id, UINT milliseconds) const;
    void KillTimer(UINT id) const;

    CString GetWindowText() const;
    void SetWindowText(const wchar_t* text) const { ::SetWindowText(m_hWnd, text); }
    void ShowWindow(int command) const { ::ShowWindow(m_hWnd, command); }
    void SetFocus() const;
    bool HasFocus() const { return m_hWnd && ::GetFocus() == m_hWnd; }
    // Releases the mouse capture, unless it is another window's.
    void DropCapture() const;
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }

    CRect GetClientRect() const;
    CRect GetWindowRect() const;
    // In the parent's client coordinates; repaints.
    void MoveWindow(const CRect& rect) const;
    void Invalidate(BOOL erase = TRUE) const;
    void InvalidateRect(const CRect& rect, BOOL erase = TRUE) const;
    void UpdateWindow() const;

protected:
    virtual LRESULT WindowProc(UINT id, WPARAM w, LPARAM l);
    // True when a handler took the message; see MessageMap.
    virtual bool RouteMessage(Message&) { return false; }
    // What the window would have done by itself with the message that is being handled.
    LRESULT Default();

    // The window exists and is about to get its first message through this object.
    virtual void PreSubclassWindow() {}
    // Offered every queued message for this window and those inside it while a modal loop runs. TRUE consumes it.
    virtual BOOL PreTranslateMessage(MSG&) { return FALSE; }

private:
    friend class CDialog;
    friend struct WindowDeleter;
    class CDispatch;

    // Attaches an object to the next window that the thread creates, in time for that window's WM_CREATE.
    class CCreationHook : CNonCopyable
    {
    public:
        explicit CCreationHook(CWnd& window);
        ~CCreationHook();

    private:
        static LRESULT CALLBACK OnHook(int code, WPARAM w, LPARAM l);
        static void Remove();

        static inline CWnd* s_window;
        static inline HHOOK s_hook;
    };

    static CWnd* FromHandle(HWND window);
    static CWnd* GetHandlingWindow();
    static bool OfferQueuedMessage(MSG& queued, HWND outermost);
    static LRESULT CALLBACK SubclassProc(HWND window, UINT id, WPARAM w, LPARAM l);

    bool Reflect(Message& message);
    LRESULT CallSuper(const Message& message) const;
    void Detach();

    HWND m_hWnd = nullptr;
    WNDPROC m_superProc = nullptr;
    std::vector<CWnd*> m_modalsStarted;
};

// Destroys the window at once, and the object as soon as no handler can still be running in it.
struct WindowDeleter
{
    void operator()(CWnd* window) const;
};

template <class Window>
using WindowPtr = std::unique_ptr<Window, WindowDeleter>;

template <class Window, class... Args>
WindowPtr<Window> MakeWindow(Args&&... args)
{
    return WindowPtr<Window>(new Window(std::forward<Args>(args)...));
}

// A window class of this module. Windows does not unregister the classes of a DLL that is unloaded.
class CWindowClass : CNonCopyable
{
public:
    CWindowClass(const wchar_t* name, UINT style, HBRUSH background);
    ~CWindowClass();

    const wchar_t* GetName() const { return m_name; }

private:
    const wchar_t* m_name;
};

CString WindowTextOf(HWND window);
