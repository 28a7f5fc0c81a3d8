#include "uikit/controls/XEdit.h"

#include "classlib/Gdi.h"
#include "uikit/controls/ControlDrawing.h"
#include "uikit/controls/GridMessages.h"
#include "uikit/popup/Drawing.h"

namespace
{
struct Balloon
{
    HWND edit;
    CString title;
    CString text;
    HMODULE module = nullptr;
};

DWORD WINAPI BalloonThread(void* parameter)
{
    std::unique_ptr<Balloon> balloon(static_cast<Balloon*>(parameter));
    CEdit::ShowBalloonTip(balloon->edit, balloon->title, balloon->text, TTI_ERROR);
    const HMODULE module = balloon->module;
    balloon.reset();
    FreeLibraryAndExitThread(module, 0);
}

// Sent from another thread, the balloon arrives once the change of focus that would dismiss it is over.
// Nobody can wait for that thread: it waits for the window's thread, and needs the loader lock to end.
// So it holds a reference to the module instead, and gives that up with its last instruction.
void ShowBalloonLater(HWND edit, const XEDITPARAMS& params)
{
    auto balloon = std::make_unique<Balloon>(Balloon{edit, params.strBalloonTitle, params.strBalloonText});
    if (!GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(ModuleInstance()),
                           &balloon->module))
        return;

    if (const HANDLE thread = CreateThread(nullptr, 0, BalloonThread, balloon.get(), 0, nullptr))
    {
        std::ignore = balloon.release();
        CloseHandle(thread);
    }
    else
        FreeLibrary(balloon->module);
}

bool IsEndingKey(WPARAM key)
{
    return key == VK_RETURN || key == VK_ESCAPE;
}
} // namespace

void CXEdit::SetParams(const XEDITPARAMS& params)
{
    m_params = params;
    SendMessage(EM_LIMITTEXT, params.nLimit);
}

void CXEdit::BeginEdit(const CString& text)
{
    m_strStartText = text;
    m_bEditing = true;
    SetWindowText(text);
    SendMessage(EM_SETSEL, 0, -1);
    SendMessage(EM_SCROLLCARET);
    ShowWindow(SW_SHOW);
    SetFocus();
}

void CXEdit::EndEdit()
{
    m_bEditing = false;
    DropCapture();
    if (HasFocus())
        ::SetFocus(GetOwner());
    ShowWindow(SW_HIDE);
    SetWindowText(L"");
}

void CXEdit::RefuseText()
{
    // An operator who has turned to another window is not called back; the text waits for their return.
    if (IsWindowVisible(GetSafeHwnd()) && GetActiveWindow() == GetAncestor(GetSafeHwnd(), GA_ROOT))
    {
        ShowBalloonLater(GetSafeHwnd(), m_params);
        SetFocus();
    }
    Report(WM_XEDIT_ERROR, TRUE);
}

bool CXEdit::RouteMessage(Message& message)
{
    return MessageMap(this, message)
        .On<WM_CREATE>(&CXEdit::OnCreate)
        .On<WM_PAINT>(&CXEdit::OnPaint)
        .On<WM_KILLFOCUS>(&CXEdit::OnKillFocus)
        .On<WM_CHAR>([this](UINT character) { return ReportEndingKey(character) ? 0 : Default(); })
        .OnMessage(WM_GETDLGCODE, &CXEdit::OnGetDlgCode)
        // The edit may have ended while the balloon was on its way.
        .OnMessage(EM_SHOWBALLOONTIP, [this](WPARAM, LPARAM) { return m_bEditing ? Default() : FALSE; });
}

BOOL CXEdit::PreTranslateMessage(MSG& queued)
{
    return queued.message == WM_KEYDOWN && ReportEndingKey(queued.wParam);
}

// Under a host's message loop there is no pre-translation, and its dialog manager would take these keys.
LRESULT CXEdit::OnGetDlgCode(WPARAM key, LPARAM)
{
    return Default() | (IsEndingKey(key) ? DLGC_WANTMESSAGE : 0);
}

bool CXEdit::ReportEndingKey(WPARAM key) const
{
    if (IsEndingKey(key))
        Report(key == VK_RETURN ? WM_XEDIT_KILL_FOCUS : WM_XEDIT_VK_ESCAPE);
    return IsEndingKey(key);
}

LRESULT CXEdit::OnCreate(const CREATESTRUCT&)
{
    const LRESULT result = Default();
    if (result != -1)
        SendMessage(WM_SETFONT, ::SendMessage(GetOwner(), WM_GETFONT, 0, 0), TRUE);
    return result;
}

void CXEdit::OnKillFocus(HWND)
{
    Default();
    if (!m_bEditing)
        return;
    if (!IsTextValid())
        return RefuseText();

    if (GetWindowText() != m_strStartText)
        Report(WM_XEDIT_KILL_FOCUS);
    Report(WM_XEDIT_ERROR, FALSE);
}

void CXEdit::OnPaint()
{
    const CRect client = GetClientRect();
    const CClientDC dc(GetSafeHwnd());
    FillRectColor(dc, client, GetSysColor(COLOR_WINDOW));
    Invalidate(FALSE); // all of the text has just been wiped
    Default();

    const COLORREF frame = GetSysColor(COLOR_INACTIVECAPTION);
    Draw3dRect(dc, {client.left - 1, client.top - 1, client.right + 2, client.bottom - 1}, frame, frame);
}
