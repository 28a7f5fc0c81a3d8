#include "uikit/controls/DropWnd.h"

#include "uikit/controls/ControlDrawing.h"
#include "uikit/controls/DropPlacement.h"
#include "uikit/popup/Drawing.h"

namespace
{
constexpr int IDC_DROP_WND = 6;
constexpr int IDC_DROP_SCROLL = 100;
constexpr int IDC_DROP_LIST = 101;

constexpr int kMaxGrowth = 100;
constexpr int kCheckMargin = 14;

CSize ScrollBarSize()
{
    return {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
}

bool IsPointerMessage(const Message& message)
{
    return message.id >= WM_MOUSEMOVE && message.id <= WM_LBUTTONDBLCLK;
}

// The message goes along with the capture: a pen or a finger may click without another move before it.
void HandMouseOver(const CWnd& from, HWND to, const Message& mouse)
{
    CPoint point = UnpackPoint(mouse.lParam);
    MapWindowPoints(from.GetSafeHwnd(), to, &point, 1);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    from.SendMessage(WM_OWNERCOMBO_RELEASECAPTURE);
    SendMessage(to, WM_OWNERCOMBO_SETCAPTURE, 0, 0);
    SendMessage(to, mouse.id, mouse.wParam, MAKELPARAM(point.x, point.y));
}

bool PassMouseToDropWnd(const CWnd& part, const Message& message)
{
    if (message.id == WM_MOUSEWHEEL)
        SendMessage(part.GetParent(), message.id, message.wParam, message.lParam);
    else if (IsPointerMessage(message) && !part.GetClientRect().PtInRect(UnpackPoint(message.lParam)))
        HandMouseOver(part, part.GetParent(), message);
    else
        return false;
    return true;
}

bool RouteCapture(CWnd& window, Message& message)
{
    return MessageMap(&window, message)
        .OnMessage(WM_OWNERCOMBO_SETCAPTURE, [&](WPARAM, LPARAM) { SetCapture(window.GetSafeHwnd()); })
        .OnMessage(WM_OWNERCOMBO_RELEASECAPTURE, [&](WPARAM, LPARAM) { window.DropCapture(); })
        .OnMessage(WM_MOUSEACTIVATE, [](WPARAM, LPARAM) { return MA_NOACTIVATE; });
}
} // namespace

void CDropScrollBar::SetListBox(CDropListBox& list)
{
    m_pListBox = &list;
    SetScrollInfo({.fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                   .nMax = list.GetCount() - 1,
                   .nPage = static_cast<UINT>(list.GetVisibleRows()),
                   .nPos = list.GetTopIndex()});
}

bool CDropScrollBar::RouteMessage(Message& message)
{
    return PassMouseToDropWnd(*this, message) || RouteCapture(*this, message)
           || MessageMap(this, message).OnMessage(Reflected(WM_VSCROLL), &CDropScrollBar::OnVScroll);
}

void CDropScrollBar::OnVScroll(WPARAM w, LPARAM)
{
    const std::optional<SCROLLINFO> info = GetScrollInfo();
    if (!m_pListBox || !info)
        return;

    const int page = static_cast<int>(info->nPage);
    switch (LOWORD(w))
    {
    case SB_LINEUP: return m_pListBox->ScrollTo(info->nPos - 1);
    case SB_LINEDOWN: return m_pListBox->ScrollTo(info->nPos + 1);
    case SB_PAGEUP: return m_pListBox->ScrollTo(info->nPos - page);
    case SB_PAGEDOWN: return m_pListBox->ScrollTo(info->nPos + page);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return m_pListBox->ScrollTo(HIWORD(w));
    case SB_ENDSCROLL:
        // Posted, because the bar's own tracking loop has yet to let go of the mouse.
        DropCapture();
        ::PostMessage(GetParent(), WM_OWNERCOMBO_SETCAPTURE, 0, 0);
        return;
    }
}

int CDropListBox::AddItem(const OwnerComboItem& entry)
{
    const int row = AddString(entry.text);
    if (row >= 0)
        m_entries.push_back(entry);
    return row;
}

CSize CDropListBox::GetTextSize(const CString& text) const
{
    const CClientDC dc(GetSafeHwnd());
    const CSelectObject font(dc, m_ownerCombo.GetComboFont());
    CSize size;
    GetTextExtentPoint32(dc, text, text.GetLength(), &size);
    if (m_dwComboFlags & OWNERCOMBO_CHECK_MARGIN)
        size.cx += kCheckMargin;
    return size;
}

int CDropListBox::SelectRow(int row)
{
    const int direction = row < GetCurSel() ? -1 : 1;
    int enabled = row;
    while (IsDisabled(enabled))
        enabled += direction;
    if (IsDisabled(row) && !IsRow(enabled))
        return row;

    const int result = SetCurSel(enabled);
    m_scrollBar.SetScrollPos(GetTopIndex());
    return result;
}

void CDropListBox::Step(int direction)
{
    SelectRow(std::min(std::max(GetCurSel() + direction, 0), GetCount() - 1));
}

void CDropListBox::PageUp()
{
    const int selected = GetCurSel();
    const int top = GetTopIndex();
    if (selected > 0)
        SelectRow(selected == top ? std::max(top - GetVisibleRows() + 1, 0) : top);
}

void CDropListBox::PageDown()
{
    const int selected = GetCurSel();
    const int stride = std::max(GetVisibleRows() - 1, 0);
    const int bottom = GetTopIndex() + stride;
    if (selected == LB_ERR)
        SelectRow(0);
    else if (selected < GetCount() - 1)
        SelectRow(std::min(selected < bottom ? bottom : bottom + stride, GetCount() - 1));
}

void CDropListBox::ScrollTo(int top)
{
    SetTopIndex(std::max(std::min(top, GetCount() - GetVisibleRows()), 0));
    m_scrollBar.SetScrollPos(GetTopIndex());
}

bool CDropListBox::RouteMessage(Message& message)
{
    // Left to itself, a list box takes the focus when it is clicked.
    return PassMouseToDropWnd(*this, message) || RouteCapture(*this, message)
           || MessageMap(this, message)
                  .On<WM_MOUSEMOVE>(&CDropListBox::FollowPointer)
                  .On<WM_LBUTTONDOWN>(&CDropListBox::FollowPointer)
                  .On<WM_LBUTTONDBLCLK>(&CDropListBox::FollowPointer)
                  .On<WM_LBUTTONUP>(&CDropListBox::OnLButtonUp);
}

void CDropListBox::FollowPointer(UINT, CPoint point)
{
    const int row = RowAt(point);
    if (IsRow(row) && row != GetCurSel() && !IsDisabled(row))
        SelectRow(row);
}

void CDropListBox::OnLButtonUp(UINT, CPoint point)
{
    const int selected = GetCurSel();
    if (IsDisabled(RowAt(point)) || IsDisabled(selected))
        return;

    // Posted, because either of them destroys this window.
    if (selected != LB_ERR)
        m_ownerCombo.PostMessage(WM_OWNERCOMBO_SELECTITEM, selected);
    DropCapture();
    m_ownerCombo.PostMessage(WM_OWNERCOMBO_CLOSEDROPDOWN);
}

BOOL CDropWnd::Create()
{
    // A child of the desktop may lie anywhere, as a pop-up may, but is never activated.
    if (!CWnd::Create(nullptr, WS_CHILD | WS_CLIPCHILDREN, {}, GetDesktopWindow(), IDC_DROP_WND, WS_EX_TOOLWINDOW)
        || !CreateParts())
        return FALSE;

    const CRect rect = ChooseRect();
    m_nMaxWidth = rect.Width() + kMaxGrowth;
    m_nMaxHeight = rect.Height() + kMaxGrowth;
    SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    SetCapture(GetSafeHwnd());
    return TRUE;
}

BOOL CDropWnd::CreateParts()
{
    constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
    const CRect anywhere(CPoint(), ScrollBarSize());
    if (!m_scrollBar.Create(WC_SCROLLBAR, kShown | SBS_VERT | SBS_RIGHTALIGN, anywhere, GetSafeHwnd(), IDC_DROP_SCROLL)
        || !m_listBox.Create(WC_LISTBOX, kShown | LBS_NOINTEGRALHEIGHT, anywhere, GetSafeHwnd(), IDC_DROP_LIST))
        return FALSE;

    m_listBox.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_ownerCombo.GetComboFont()), TRUE);
    for (const OwnerComboItem& entry : m_listCopy)
        m_listBox.AddItem(entry);
    return TRUE;
}

CRect CDropWnd::ChooseRect() const
{
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfo(MonitorFromWindow(m_ownerCombo.GetSafeHwnd(), MONITOR_DEFAULTTONEAREST), &monitor);

    DropPlacement placement{.screen = monitor.rcMonitor,
                            .combo = m_ownerCombo.GetWindowRect(),
                            .scrollBar = ScrollBarSize(),
                            .rowHeight = m_listBox.GetItemHeight(),
                            .entries = m_listBox.GetCount(),
                            .maxVisibleItems = m_ownerCombo.m_nMaxVisibleItems,
                            .minItemsBelow = m_ownerCombo.m_nMinItemsBelow};
    placement.combo.bottom = std::min(placement.combo.bottom, monitor.rcWork.bottom);
    for (const OwnerComboItem& entry : m_listCopy)
        placement.widestText = std::max<int>(placement.widestText, m_listBox.GetTextSize(entry.text).cx);
    return placement.Place();
}

bool CDropWnd::RouteMessage(Message& message)
{
    return PassMouseToPart(message) || RouteCapture(*this, message)
           || MessageMap(this, message)
                  .On<WM_SIZE>(&CDropWnd::OnSize)
                  .On<WM_PAINT>(&CDropWnd::OnPaint)
                  .On<WM_MOUSEMOVE>(&CDropWnd::OnMouseMove)
                  .On<WM_LBUTTONDOWN>(&CDropWnd::OnLButtonDown)
                  .On<WM_LBUTTONDBLCLK>(&CDropWnd::OnLButtonDown)
                  .On<WM_LBUTTONUP>(&CDropWnd::OnLButtonUp)
                  // Not every system sends the wheel to the window with the focus.
                  .OnMessage(WM_MOUSEWHEEL,
                             [this](WPARAM w, LPARAM l) { m_ownerCombo.SendMessage(WM_MOUSEWHEEL, w, l); })
                  .OnMessage(WM_ACTIVATEAPP, &CDropWnd::OnActivateApp);
}

bool CDropWnd::PassMouseToPart(const Message& message) const
{
    // The release of the click that opened the list must not choose from it.
    if (!IsPointerMessage(message) || message.id == WM_LBUTTONUP || m_bResizing)
        return false;

    const CPoint point = UnpackPoint(message.lParam);
    if (m_rcList.PtInRect(point))
        HandMouseOver(*this, m_listBox.GetSafeHwnd(), message);
    else if (m_rcScroll.PtInRect(point))
        HandMouseOver(*this, m_scrollBar.GetSafeHwnd(), message);
    else
        return false;
    return true;
}

void CDropWnd::OnSize(UINT, int cx, int cy)
{
    const CPoint corner(cx - ScrollBarSize().cx, cy - ScrollBarSize().cy);
    m_rcList = CRect(0, 0, corner.x, cy).Deflated(1, 1);
    m_rcScroll = CRect(corner.x, 0, cx, corner.y).Deflated(1, 1);
    m_rcGrip = CRect(corner.x, corner.y, cx, cy).Deflated(1, 1);

    m_listBox.MoveWindow(m_rcList);
    m_scrollBar.MoveWindow(m_rcScroll);
    m_scrollBar.SetListBox(m_listBox);
}

void CDropWnd::OnPaint()
{
    const CPaintDC dc(GetSafeHwnd());
    const COLORREF frame = GetSysColor(COLOR_3DDKSHADOW);
    FillRectColor(dc, GetClientRect(), GetSysColor(COLOR_WINDOW));
    DrawSizeGrip(m_ownerCombo.GetLook(), GetSafeHwnd(), dc, m_rcGrip);
    Draw3dRect(dc, GetClientRect(), frame, frame);
}

void CDropWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_bResizing)
        return DragGripTo(point);

    SetCursor(LoadCursor(nullptr, m_rcGrip.PtInRect(point) ? IDC_SIZENWSE : IDC_ARROW));
    if (GetCapture() != GetSafeHwnd())
        SetCapture(GetSafeHwnd());
}

void CDropWnd::DragGripTo(CPoint point)
{
    const int width = std::min(std::max<int>(m_nResizeDX + point.x, m_ownerCombo.GetWindowRect().Width()), m_nMaxWidth);
    const int reach = m_nResizeDY + point.y;
    const int height = reach < ScrollBarSize().cy ? ScrollBarSize().cx + 1 : std::min(reach + 2, m_nMaxHeight);
    MoveWindow({GetWindowRect().TopLeft(), CSize(width, height)});
}

void CDropWnd::OnLButtonDown(UINT flags, CPoint point)
{
    const CRect client = GetClientRect();
    if (m_rcGrip.PtInRect(point))
    {
        m_bResizing = true;
        m_nResizeDX = client.Width() - point.x;
        m_nResizeDY = client.Height() - point.y;
        return;
    }

    if (!client.PtInRect(point))
    {
        DropCapture();
        m_ownerCombo.PostMessage(WM_OWNERCOMBO_CLOSEDROPDOWN);
    }
    m_ownerCombo.SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

void CDropWnd::OnLButtonUp(UINT, CPoint)
{
    if (std::exchange(m_bResizing, false))
    {
        m_listBox.Invalidate();
        m_listBox.UpdateWindow();
    }
}

void CDropWnd::OnActivateApp(WPARAM active, LPARAM)
{
    Default();
    if (!active)
        m_ownerCombo.PostMessage(WM_OWNERCOMBO_CLOSEDROPDOWN);
}
