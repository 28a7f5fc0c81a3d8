#include "classlib/Dialog.h"

#include <algorithm>
#include <utility>

namespace
{
// Outermost first.
std::vector<CDialog*> g_runningModals;

// Keeps an element at the end of a list for a scope.
template <class Element>
class CScopedEntry : CNonCopyable
{
public:
    CScopedEntry(std::vector<Element>* list, std::type_identity_t<Element> element) : m_list(list)
    {
        if (m_list)
            m_list->push_back(element);
    }
    ~CScopedEntry()
    {
        if (m_list)
            m_list->pop_back();
    }

private:
    std::vector<Element>* m_list;
};

// The object sees every message before the dialog manager does, so there is nothing left to do here.
INT_PTR CALLBACK IdleDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

void RegisterCommonControls()
{
    static constexpr INITCOMMONCONTROLSEX wanted{sizeof wanted, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    [[maybe_unused]] static const BOOL once = InitCommonControlsEx(&wanted);
}
} // namespace

void DDX_Control(CDataExchange& exchange, int id, CWnd& control)
{
    control.SubclassWindow(exchange.m_dialog.GetDlgItem(id));
}

BOOL CDialog::Create(UINT nIDTemplate, HWND parent)
{
    RegisterCommonControls();
    const CCreationHook hook(*this);
    return CreateDialogParam(ModuleInstance(), MAKEINTRESOURCE(nIDTemplate), parent, IdleDialogProc, 0) != nullptr;
}

int CDialog::DoModal()
{
    CWnd* const starter = GetHandlingWindow();
    if (starter && !starter->m_hWnd)
        return IDCANCEL;

    const HWND owner = ChooseOwner(starter);
    const HWND focus = GetFocus();
    const CScopedEntry started(starter ? &starter->m_modalsStarted : nullptr, this);
    const CScopedEntry running(&g_runningModals, this);

    // A button under the mouse may hold the capture, and would keep the mouse from this dialog.
    ReleaseCapture();
    m_result.reset();
    m_modal = true;
    const BOOL created = Create(m_templateId, owner);
    if (created && !m_result)
    {
        if (owner && !EnableWindow(owner, FALSE))
            m_disabledOwner = owner;
        CenterOver(owner);
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
        RunModalLoop();
    }
    DestroyWindow();
    m_modal = false;

    // Also where nobody had it: an owner that is a dialog has just handed the focus to its first control.
    if (owner && owner == GetActiveWindow() && (!focus || (IsChild(owner, focus) && IsWindowEnabled(focus))))
        ::SetFocus(focus);
    return m_result.value_or(created ? IDCANCEL : -1);
}

HWND CDialog::ChooseOwner(const CWnd* starter) const
{
    HWND owner = m_parent;
    if (!owner)
        owner = starter ? starter->m_hWnd : GetActiveWindow();
    owner = GetAncestor(owner, GA_ROOT);

    // Stacking on a dialog that already blocks the owner keeps that one from being closed out of turn.
    for (const CDialog* running : g_runningModals)
    {
        if (owner && running->m_disabledOwner == owner)
            owner = running->m_hWnd;
    }
    return owner;
}

void CDialog::CenterOver(HWND owner) const
{
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfo(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const CRect screen = monitor.rcWork;

    CRect over = screen;
    if (IsWindowVisible(owner) && !IsIconic(owner))
        ::GetWindowRect(owner, &over);

    const auto place = [](LONG size, LONG overStart, LONG overEnd, LONG screenStart, LONG screenEnd) {
        return std::max(std::min((overStart + overEnd - size) / 2, screenEnd - size), screenStart);
    };
    const CSize size = GetWindowRect().Size();
    SetWindowPos(m_hWnd, nullptr, place(size.cx, over.left, over.right, screen.left, screen.right),
                 place(size.cy, over.top, over.bottom, screen.top, screen.bottom), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDialog::RunModalLoop()
{
    while (m_hWnd && !m_result)
    {
        MSG queued;
        // Peeking also delivers sent messages, any of which may end the dialog; GetMessage would sleep on.
        if (!PeekMessage(&queued, nullptr, 0, 0, PM_REMOVE))
        {
            if (m_hWnd && !m_result)
                MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
        else if (queued.message == WM_QUIT)
        {
            PostQuitMessage(static_cast<int>(queued.wParam));
            return;
        }
        else if (!OfferQueuedMessage(queued, m_hWnd))
        {
            TranslateMessage(&queued);
            DispatchMessage(&queued);
        }
    }
}

void CDialog::EndDialog(int result)
{
    if (!m_modal || m_result)
        return;

    // The loop cannot end while another window's dialog runs inside it, and the operator should not wait for that.
    m_result = result;
    ReleaseOwner();
    ShowWindow(SW_HIDE);
}

BOOL CDialog::DestroyWindow()
{
    // First, or the system activates some other application's window in the disabled owner's place.
    ReleaseOwner();
    return CWnd::DestroyWindow();
}

void CDialog::ReleaseOwner()
{
    if (m_disabledOwner)
        EnableWindow(std::exchange(m_disabledOwner, nullptr), TRUE);
}

BOOL CDialog::OnInitDialog()
{
    CDataExchange exchange{*this};
    DoDataExchange(exchange);
    return TRUE;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool CDialog::RouteMessage(Message& message)
{
    return MessageMap(this, message)
        .OnMessage(WM_INITDIALOG, [this](WPARAM, LPARAM) { return OnInitDialog(); })
        .OnClicked(IDOK, &CDialog::OnOK)
        .OnClicked(IDCANCEL, &CDialog::OnCancel);
}

BOOL CDialog::PreTranslateMessage(MSG& queued)
{
    // A modeless dialog's keys are the business of whoever runs the loop for its top-level window.
    return m_modal && queued.message >= WM_KEYFIRST && queued.message <= WM_KEYLAST && IsDialogMessage(m_hWnd, &queued);
}
