#include "uikit/controls/OwnerComboBox.h"

#include "uikit/controls/ControlDrawing.h"
#include "uikit/controls/DropWnd.h"
#include "uikit/popup/Drawing.h"

#include <algorithm>

namespace
{
constexpr UINT kHoverTimer = 1;
constexpr UINT kHoverInterval = 50;
constexpr int kRowsPerNotch = 3;
constexpr int kEntriesPerPage = 10;
} // namespace

COwnerComboBox::COwnerComboBox(HWND notifyWnd, ComboLook look) : m_hNotifyWnd(notifyWnd), m_look(look) {}

COwnerComboBox::~COwnerComboBox()
{
    // While the members that its last messages need are still there.
    CWnd::DestroyWindow();
}

BOOL COwnerComboBox::Create(DWORD style, const CRect& rect, HWND parent, int id, DWORD exStyle)
{
    static const CWindowClass comboClass(L"SuperComboBox", CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                                         reinterpret_cast<HBRUSH>(COLOR_MENU + 1));
    return CWnd::Create(comboClass.GetName(), style, rect, parent, id, exStyle);
}

int COwnerComboBox::AddItem(OwnerComboItem item)
{
    m_listItems.push_back(std::move(item));
    // An index that was set before there were entries comes true now.
    if (m_nCurSel == GetCount() - 1)
        SetCurSel(m_nCurSel);
    return GetCount() - 1;
}

int COwnerComboBox::SetCurSel(int index)
{
    if (index != -1 && !IsEntry(index) && !m_listItems.empty())
        return -1;

    m_nCurSel = index;
    m_strText = GetLBText(index);
    Invalidate();
    return IsEntry(index) ? index : -1;
}

CString COwnerComboBox::GetLBText(int index) const
{
    return IsEntry(index) ? m_listItems[index].text : CString();
}

int COwnerComboBox::FindStringExact(int start, const wchar_t* text) const
{
    for (int index = std::max(start, 0); index < GetCount(); ++index)
    {
        if (m_listItems[index].text == text)
            return index;
    }
    return -1;
}

void COwnerComboBox::PreSubclassWindow()
{
    AdoptFont();
}

LRESULT COwnerComboBox::OnCreate(const CREATESTRUCT&)
{
    const LRESULT result = Default();
    AdoptFont();
    return result;
}

// The object may stay until the modal loop around it has ended, and must not hold a font for so long.
void COwnerComboBox::OnDestroy()
{
    m_pDropWnd.reset();
    m_font = CFont();
}

void COwnerComboBox::AdoptFont()
{
    if (!m_hNotifyWnd)
        m_hNotifyWnd = GetParent();

    LOGFONT description{};
    const auto original = reinterpret_cast<HFONT>(::SendMessage(m_hNotifyWnd, WM_GETFONT, 0, 0));
    if (!m_font && GetObject(original, sizeof description, &description))
        m_font = CFont(CreateFontIndirect(&description));
}

void COwnerComboBox::Notify(WORD code) const
{
    if (const HWND self = GetSafeHwnd())
        ::SendMessage(m_hNotifyWnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(self), code), reinterpret_cast<LPARAM>(self));
}

bool COwnerComboBox::RouteMessage(Message& message)
{
    return MessageMap(this, message)
        .On<WM_CREATE>(&COwnerComboBox::OnCreate)
        .On<WM_DESTROY>(&COwnerComboBox::OnDestroy)
        .On<WM_PAINT>(&COwnerComboBox::OnPaint)
        .On<WM_SETFOCUS>(&COwnerComboBox::OnSetFocus)
        .On<WM_KILLFOCUS>([this](HWND) { Invalidate(); })
        .On<WM_LBUTTONDOWN>(&COwnerComboBox::OnLButtonDown)
        .On<WM_MOUSEMOVE>(&COwnerComboBox::OnMouseMove)
        .On<WM_TIMER>(&COwnerComboBox::OnHoverTimer)
        .On<WM_KEYDOWN>([this](UINT key) { return Navigate(key) ? 0 : Default(); })
        .On<WM_CHAR>(&COwnerComboBox::OnChar)
        .OnMessage(WM_MOUSEWHEEL, &COwnerComboBox::OnMouseWheel)
        .OnMessage(WM_OWNERCOMBO_SELECTITEM, [this](WPARAM index, LPARAM) { ChooseEntry(static_cast<int>(index)); })
        .OnMessage(WM_OWNERCOMBO_CLOSEDROPDOWN, [this](WPARAM, LPARAM) { CloseDropDown(); })
        .OnMessage(WM_OWNERCOMBO_TOGGLEDROPDOWN, [this](WPARAM, LPARAM) { ToggleDropDown(); });
}

void COwnerComboBox::OnPaint()
{
    const CPaintDC dc(GetSafeHwnd());
    const CRect client = GetClientRect();
    FillRectColor(dc, client, GetSysColor(COLOR_WINDOW));

    const DropButtonState closedState = m_bHot ? DropButtonState::Hot : DropButtonState::Normal;
    m_rcButton = DrawComboFrame(m_look, GetSafeHwnd(), dc, client, m_pDropWnd ? DropButtonState::Pressed : closedState);

    const CRect field(client.left + 2, client.top + 1, m_rcButton.left - 2, client.bottom - 1);
    const bool highlighted = HasFocus() && !m_pDropWnd;
    const CSelectObject font(dc, m_font);
    FillRectColor(dc, field, GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    DrawTextLine(dc, m_strText, field, GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT), DT_LEFT);
}

void COwnerComboBox::OnSetFocus(HWND)
{
    Default();
    Invalidate();
    Notify(CBN_SETFOCUS);
}

void COwnerComboBox::OnLButtonDown(UINT, CPoint point)
{
    if (!HasFocus())
        SetFocus();
    if (GetClientRect().PtInRect(point))
        SendMessage(WM_OWNERCOMBO_TOGGLEDROPDOWN);
}

void COwnerComboBox::OnMouseMove(UINT, CPoint point)
{
    SetHot(GetClientRect().PtInRect(point));
}

void COwnerComboBox::OnHoverTimer(UINT)
{
    SetHot(GetWindowRect().PtInRect(CursorPosition()));
}

void COwnerComboBox::SetHot(bool hot)
{
    if (std::exchange(m_bHot, hot) == hot)
        return;

    // No message tells when the pointer leaves.
    if (hot)
        SetTimer(kHoverTimer, kHoverInterval);
    else
        KillTimer(kHoverTimer);
    InvalidateRect(m_rcButton, FALSE);
}

void COwnerComboBox::OnMouseWheel(WPARAM w, LPARAM)
{
    m_nWheelDelta += GET_WHEEL_DELTA_WPARAM(w);
    if (std::abs(m_nWheelDelta) < WHEEL_DELTA)
        return;

    const int direction = std::exchange(m_nWheelDelta, 0) > 0 ? -1 : 1;
    if (!m_pDropWnd)
        return Step(direction);

    CDropListBox& list = m_pDropWnd->GetListBox();
    list.ScrollTo(list.GetTopIndex() + direction * kRowsPerNotch);
}

LRESULT COwnerComboBox::OnChar(UINT character)
{
    if (character == VK_ESCAPE)
        OnEscape();
    else if (character == VK_RETURN)
        OnComplete();
    else
        return Default();
    return 0;
}

BOOL COwnerComboBox::PreTranslateMessage(MSG& queued)
{
    if (queued.message == WM_SYSKEYDOWN && (queued.wParam == VK_UP || queued.wParam == VK_DOWN))
        ToggleDropDown();
    return queued.message == WM_KEYDOWN && PreTranslateKey(queued.wParam);
}

bool COwnerComboBox::PreTranslateKey(WPARAM key)
{
    const bool dropped = m_pDropWnd != nullptr;
    switch (key)
    {
    case VK_RETURN:
        if (dropped)
        {
            ChooseEntry(m_pDropWnd->GetListBox().GetCurSel());
            CloseDropDown();
        }
        return dropped;
    case VK_ESCAPE:
        if (dropped)
            CloseDropDown();
        else
            OnEscape();
        return dropped;
    case VK_F4: ToggleDropDown(); return true;
    default: return Navigate(key);
    }
}

bool COwnerComboBox::Navigate(WPARAM key)
{
    if (key == VK_UP || key == VK_DOWN)
        Step(key == VK_UP ? -1 : 1);
    else if (key == VK_PRIOR || key == VK_NEXT)
        Page(key == VK_PRIOR ? -1 : 1);
    else
        return false;
    return true;
}

void COwnerComboBox::Step(int direction)
{
    if (m_pDropWnd)
        return m_pDropWnd->GetListBox().Step(direction);

    int index = m_nCurSel + direction;
    while (IsEntry(index) && m_listItems[index].disabled)
        index += direction;
    MoveTo(index);
}

void COwnerComboBox::Page(int direction)
{
    if (m_pDropWnd)
        return direction < 0 ? m_pDropWnd->GetListBox().PageUp() : m_pDropWnd->GetListBox().PageDown();

    const int from = IsEntry(m_nCurSel) ? m_nCurSel : 0;
    MoveTo(std::max(std::min(from + direction * kEntriesPerPage, GetCount() - 1), 0));
}

void COwnerComboBox::MoveTo(int index)
{
    if (!IsEntry(index) || index == m_nCurSel)
        return;
    SetCurSel(index);
    Notify(CBN_SELENDOK);
    Notify(CBN_SELCHANGE);
}

void COwnerComboBox::ChooseEntry(int index)
{
    if (!IsEntry(index))
        return;

    SetCurSel(FindStringExact(-1, m_listItems[index].text));
    SetWindowText(m_strText);
    m_bSelectionMade = true;
    Notify(CBN_SELENDOK);
    CloseDropDown();
    Notify(CBN_SELCHANGE);
}

void COwnerComboBox::ToggleDropDown()
{
    if (m_pDropWnd)
        CloseDropDown();
    else
        OpenDropDown();
}

void COwnerComboBox::OpenDropDown()
{
    auto drop = MakeWindow<CDropWnd>(*this, m_listItems, m_dwComboFlags);
    if (!drop->Create())
        return;

    if (m_nCurSel >= GetCount())
        SetCurSel(0);
    drop->GetListBox().SelectRow(m_nCurSel);
    m_pDropWnd = std::move(drop);
    m_bSelectionMade = false;
    Invalidate();
    Notify(CBN_DROPDOWN);
}

// A choice closes the list itself, so the request to close that follows a choice is what completes it.
void COwnerComboBox::CloseDropDown()
{
    if (!m_pDropWnd)
        return OnComplete();

    m_pDropWnd.reset();
    Invalidate();
    if (!m_bSelectionMade)
        Notify(CBN_SELENDCANCEL);
    Notify(CBN_CLOSEUP);
}
