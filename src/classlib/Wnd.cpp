#include "classlib/Wnd.h"

#include <unordered_map>
#include <utility>

namespace
{
std::unordered_map<HWND, CWnd*> g_attached;
std::vector<CWnd*> g_awaitingDeletion;

HWND SenderOf(const Message& message)
{
    switch (message.id)
    {
    case WM_COMMAND:
    case WM_VSCROLL: return reinterpret_cast<HWND>(message.lParam);
    case WM_NOTIFY: return reinterpret_cast<const NMHDR*>(message.lParam)->hwndFrom;
    case WM_DRAWITEM: return reinterpret_cast<const DRAWITEMSTRUCT*>(message.lParam)->hwndItem;
    default: return nullptr;
    }
}
} // namespace

// One entry in the stack of messages being handled.
class CWnd::CDispatch : CNonCopyable
{
public:
    CDispatch(CWnd& window, const Message& message)
        : m_window(window), m_message(message), m_outer(std::exchange(s_innermost, this))
    {
    }

    ~CDispatch()
    {
        s_innermost = m_outer;
        if (!s_innermost)
        {
            for (CWnd* window : std::exchange(g_awaitingDeletion, {}))
                delete window;
        }
    }

    static inline const CDispatch* s_innermost;

    CWnd& m_window;
    const Message m_message;
    const CDispatch* const m_outer;
};

CWnd::CCreationHook::CCreationHook(CWnd& window)
{
    s_window = &window;
    s_hook = SetWindowsHookEx(WH_CBT, OnHook, nullptr, GetCurrentThreadId());
}

CWnd::CCreationHook::~CCreationHook()
{
    Remove();
}

LRESULT CALLBACK CWnd::CCreationHook::OnHook(int code, WPARAM w, LPARAM l)
{
    if (code != HCBT_CREATEWND)
        return CallNextHookEx(nullptr, code, w, l);

    CWnd* const window = s_window;
    const LRESULT refused = CallNextHookEx(nullptr, code, w, l);
    Remove();
    if (!refused)
        window->SubclassWindow(reinterpret_cast<HWND>(w));
    return refused;
}

void CWnd::CCreationHook::Remove()
{
    s_window = nullptr;
    if (s_hook)
        UnhookWindowsHookEx(std::exchange(s_hook, nullptr));
}

CWnd::~CWnd()
{
    // The derived object is gone, so the window's last messages must not come through here.
    if (const HWND window = m_hWnd)
    {
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
        Detach();
        ::DestroyWindow(window);
    }
}

BOOL CWnd::Create(const wchar_t* className, DWORD style, const CRect& rect, HWND parent, int id, DWORD exStyle)
{
    static const CWindowClass plainClass(L"PlainWnd", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, nullptr);

    const CCreationHook hook(*this);
    return CreateWindowEx(exStyle, className ? className : plainClass.GetName(), L"", style, rect.left, rect.top,
                          rect.Width(), rect.Height(), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          ModuleInstance(), nullptr)
           != nullptr;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (!window || m_hWnd || !g_attached.emplace(window, this).second)
        return FALSE;

    m_hWnd = window;
    m_superProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

void CWnd::Detach()
{
    g_attached.erase(std::exchange(m_hWnd, nullptr));
    for (auto modal = m_modalsStarted.rbegin(); modal != m_modalsStarted.rend(); ++modal)
        (*modal)->DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND window)
{
    const auto found = g_attached.find(window);
    return found == g_attached.end() ? nullptr : found->second;
}

CWnd* CWnd::GetHandlingWindow()
{
    return CDispatch::s_innermost ? &CDispatch::s_innermost->m_window : nullptr;
}

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT id, WPARAM w, LPARAM l)
{
    CWnd* const self = FromHandle(window);
    if (!self)
        return DefWindowProc(window, id, w, l);

    const CDispatch dispatch(*self, {id, w, l});
    const LRESULT result = self->WindowProc(id, w, l);
    if (id == WM_NCDESTROY)
        self->Detach();
    return result;
}

LRESULT CWnd::WindowProc(UINT id, WPARAM w, LPARAM l)
{
    Message message{id, w, l};
    return Reflect(message) || RouteMessage(message) ? message.result : CallSuper(message);
}

bool CWnd::Reflect(Message& message)
{
    const HWND sender = SenderOf(message);
    CWnd* const control = sender ? FromHandle(sender) : nullptr;
    if (!control)
        return false;

    Message reflected{Reflected(message.id), message.wParam, message.lParam};
    const bool handled = control->RouteMessage(reflected);
    message.result = reflected.result;
    return handled;
}

LRESULT CWnd::Default()
{
    for (const CDispatch* dispatch = CDispatch::s_innermost; dispatch; dispatch = dispatch->m_outer)
    {
        if (&dispatch->m_window == this)
            return CallSuper(dispatch->m_message);
    }
    return 0;
}

LRESULT CWnd::CallSuper(const Message& message) const
{
    return m_hWnd ? CallWindowProc(m_superProc, m_hWnd, message.id, message.wParam, message.lParam) : 0;
}

bool CWnd::OfferQueuedMessage(MSG& queued, HWND outermost)
{
    for (HWND window = queued.hwnd; window; window = window == outermost ? nullptr : ::GetParent(window))
    {
        if (CWnd* const target = FromHandle(window))
        {
            const CDispatch dispatch(*target, {queued.message, queued.wParam, queued.lParam});
            if (target->PreTranslateMessage(queued))
                return true;
        }
    }
    return false;
}

// The system reads a null window as "the thread", "the whole screen" or "nobody", hence the tests below.

void CWnd::SetTimer(UINT id, UINT milliseconds) const
{
    if (m_hWnd)
        ::SetTimer(m_hWnd, id, milliseconds, nullptr);
}

void CWnd::KillTimer(UINT id) const
{
    if (m_hWnd)
        ::KillTimer(m_hWnd, id);
}

void CWnd::SetFocus() const
{
    if (m_hWnd)
        ::SetFocus(m_hWnd);
}

void CWnd::DropCapture() const
{
    if (m_hWnd && GetCapture() == m_hWnd)
        ReleaseCapture();
}

void CWnd::Invalidate(BOOL erase) const
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateRect(const CRect& rect, BOOL erase) const
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, &rect, erase);
}

void CWnd::UpdateWindow() const
{
    if (m_hWnd)
        ::UpdateWindow(m_hWnd);
}

CString CWnd::GetWindowText() const
{
    return WindowTextOf(m_hWnd);
}

CRect CWnd::GetClientRect() const
{
    CRect rect;
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

CRect CWnd::GetWindowRect() const
{
    CRect rect;
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

void CWnd::MoveWindow(const CRect& rect) const
{
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

void WindowDeleter::operator()(CWnd* window) const
{
    window->DestroyWindow();
    if (CWnd::CDispatch::s_innermost)
        g_awaitingDeletion.push_back(window);
    else
        delete window;
}

CWindowClass::CWindowClass(const wchar_t* name, UINT style, HBRUSH background) : m_name(name)
{
    const WNDCLASS description{.style = style,
                               .lpfnWndProc = DefWindowProc,
                               .hInstance = ModuleInstance(),
                               .hCursor = LoadCursor(nullptr, IDC_ARROW),
                               .hbrBackground = background,
                               .lpszClassName = name};
    RegisterClass(&description);
}

CWindowClass::~CWindowClass()
{
    UnregisterClass(m_name, ModuleInstance());
}

CString WindowTextOf(HWND window)
{
    std::wstring text(GetWindowTextLength(window) + 1, L'\0');
    text.resize(GetWindowText(window, text.data(), static_cast<int>(text.size())));
    return CString(text);
}
