#include "uikit/popup/WndPopoTitle.h"

#include "resources/PopupIds.h"
#include "uikit/popup/Drawing.h"
#include "uikit/popup/Theme.h"

namespace
{
constexpr int kCloseRightMargin = 5;
constexpr int kContentTop = 4;
constexpr int kTextLeftMargin = 10;
constexpr int kTextRightMargin = 100;
constexpr int kTextHeight = 22;

CRect DragAreaAround(CPoint cursor)
{
    // The metrics describe the primary monitor, and would pull the cursor away from any other.
    MONITORINFO monitor{sizeof monitor};
    if (GetMonitorInfo(MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY), &monitor)
        && !(monitor.dwFlags & MONITORINFOF_PRIMARY))
        return monitor.rcWork;
    return {0, 0, GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED)};
}
} // namespace

CWndPopoTitle::Drag::Drag() : last(CursorPosition())
{
    const CRect area = DragAreaAround(last);
    ClipCursor(&area);
}

CWndPopoTitle::Drag::~Drag()
{
    ClipCursor(nullptr);
}

bool CWndPopoTitle::RouteMessage(Message& message)
{
    return MessageMap(this, message)
        .On<WM_CREATE>(&CWndPopoTitle::OnCreate)
        .On<WM_SIZE>(&CWndPopoTitle::OnSize)
        .On<WM_PAINT>(&CWndPopoTitle::OnPaint)
        .On<WM_LBUTTONDOWN>(&CWndPopoTitle::OnLButtonDown)
        .On<WM_LBUTTONDBLCLK>(&CWndPopoTitle::OnLButtonDown)
        .On<WM_MOUSEMOVE>(&CWndPopoTitle::OnMouseMove)
        .On<WM_LBUTTONUP>(&CWndPopoTitle::OnLButtonUp)
        .OnMessage(WM_CAPTURECHANGED, &CWndPopoTitle::AbandonDrag)
        .OnMessage(WM_DESTROY, &CWndPopoTitle::AbandonDrag)
        .OnClicked(IDC_POPUP_CLOSE, [this] { ::SendMessage(GetParent(), WM_CLOSE, 0, 0); });
}

int CWndPopoTitle::OnCreate(const CREATESTRUCT&)
{
    if (Default() == -1)
        return -1;
    if (m_bottom)
        return 0;

    if (!m_btnClose.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, {}, GetSafeHwnd(), IDC_POPUP_CLOSE))
        return -1;
    const CString folder = GetThemeFolderPath();
    m_btnClose.SetImages(folder + L"dlg_btn_exit.jpg", folder + L"dlg_btn_exit_over.jpg");
    return 0;
}

void CWndPopoTitle::OnSize(UINT, int cx, int cy)
{
    if (m_btnClose.GetSafeHwnd())
        MoveWindowTo(cx - kCloseRightMargin - m_btnClose.GetClientRect().Width(), kContentTop, m_btnClose);

    // Only the corners that the bar shares with the pop-up are round.
    if (!CPathManager::Instance().IsFlatDesign())
        SetRoundWindowRgn(*this,
                          m_bottom ? CRect(0, -kCornerSize, cx + 1, cy + 1) : CRect(0, 0, cx + 1, cy + kCornerSize));
    Default();
}

void CWndPopoTitle::OnPaint()
{
    const CRect client = GetClientRect();
    const CPaintDC screen(GetSafeHwnd());
    const CBufferedDC dc(screen, client);

    CPathManager::Instance().DrawBarBackground(dc, client, m_bottom);
    if (!m_bottom)
        DrawTitleText(client, dc);
}

void CWndPopoTitle::DrawTitleText(const CRect& bar, HDC dc) const
{
    const CString title = WindowTextOf(GetParent());
    if (title.IsEmpty())
        return;

    const CSelectObject font(dc, CGlobalFont::Instance().GetNormalFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, CPathManager::Instance().GetTitleTextColor());

    const int top = bar.top + kContentTop;
    CRect area(bar.left + kTextLeftMargin, top, bar.right - kTextRightMargin, top + kTextHeight);
    DrawText(dc, title, title.GetLength(), &area, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

void CWndPopoTitle::OnLButtonDown(UINT, CPoint)
{
    if (!m_drag)
    {
        SetCapture(GetSafeHwnd());
        m_drag.emplace();
    }
    Default();
}

void CWndPopoTitle::OnMouseMove(UINT keys, CPoint)
{
    if (m_drag && keys == MK_LBUTTON)
        MoveParent(CursorPosition());
    Default();
}

void CWndPopoTitle::OnLButtonUp(UINT, CPoint)
{
    if (m_drag)
    {
        MoveParent(CursorPosition());
        m_drag.reset();
        ReleaseCapture();
        SetFocus();
    }
    Default();
}

// No release will come, and the cursor is the whole desktop's.
void CWndPopoTitle::AbandonDrag(WPARAM, LPARAM)
{
    m_drag.reset();
    Default();
}

void CWndPopoTitle::MoveParent(CPoint cursor)
{
    const CPoint from = std::exchange(m_drag->last, cursor);
    CRect popup;
    ::GetWindowRect(GetParent(), &popup);
    OffsetRect(&popup, cursor.x - from.x, cursor.y - from.y);
    ::MoveWindow(GetParent(), popup.left, popup.top, popup.Width(), popup.Height(), TRUE);
}
