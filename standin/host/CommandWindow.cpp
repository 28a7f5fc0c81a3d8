#include "CommandWindow.h"

#include "HostIds.h"
#include "classlib/Gdi.h"

#include <windowsx.h>

#include <algorithm>

namespace
{
constexpr int kTitleHeight = 28;
constexpr int kTitleIndent = 10;
constexpr int kCloseWidth = 36;
constexpr int kCrossReach = 4;
constexpr COLORREF kFrameColour = RGB(52, 84, 122);
constexpr COLORREF kTitleTextColour = RGB(255, 255, 255);
} // namespace

bool CCommandWindow::Open(const CommandWindowName& name, const haldricu::VehicleSummary& vehicle, HWND owner, CPoint at)
{
    if (!Create(IDD_HOST_COMMAND, owner))
        return false;
    SetWindowText(name.title.Text());
    Place(name.type, at);

    // The alarm and platform dialogs read their task as they start.
    HandOverTask(name.type, vehicle);
    if (m_module.Dll_CreateWindow(GetSafeHwnd(), &m_frame, name.type) != 0)
        return false;
    m_module.Dll_MoveWindow(m_frame);
    m_module.CP808_Msg(CP808_MSG_DATA_READY, reinterpret_cast<WPARAM>(GetSafeHwnd()),
                       reinterpret_cast<LPARAM>(&OnDataTaken));
    return true;
}

void WINAPI CCommandWindow::OnDataTaken(WPARAM window, int)
{
    const auto self = reinterpret_cast<HWND>(window);
    // A dialog may have chosen the field that the operator starts in.
    const HWND start = IsChild(self, GetFocus()) ? GetFocus() : nullptr;
    ::ShowWindow(self, SW_SHOW);
    SetForegroundWindow(self);
    ::SetFocus(start ? start : GetNextDlgTabItem(self, nullptr, FALSE));
}

void CCommandWindow::Place(int type, CPoint at) const
{
    const CSize size(m_module.Dll_GetWindowWidth(&type), m_module.Dll_GetWindowHeight(&type));
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfo(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor);
    const CRect screen = monitor.rcWork;
    at.x = std::max(std::min(at.x, screen.right - size.cx), screen.left);
    at.y = std::max(std::min(at.y, screen.bottom - size.cy), screen.top);
    MoveWindow({at, size});
}

void CCommandWindow::HandOverTask(CommandType type, const haldricu::VehicleSummary& vehicle)
{
    m_task = MakeTask(type, vehicle);
    m_module.CP808_Msg(CP808_MSG_SET_VEHICLE, 0, vehicle.id);
    m_module.Tell(CP808_MSG_SET_ALARM_PARAM1, m_task.alarmTerminal.GetString());
    m_module.Tell(CP808_MSG_SET_ALARM_PARAM2, m_task.alarmId.GetString());
    m_module.Tell(CP808_MSG_SET_CHECKPOST, &m_task.inspection);
    m_module.Tell(CP808_MSG_SET_PLATFORM_RECORD, &m_task.platformRecord);
}

bool CCommandWindow::RouteMessage(Message& message)
{
    const auto note = [&](WPARAM w, LPARAM l) { m_traffic.NoteHostMessage(message.id, w, l); };
    return MessageMap(this, message)
               .On<WM_PAINT>(&CCommandWindow::OnPaint)
               .OnMessage(WM_NCHITTEST, &CCommandWindow::OnHitTest)
               .On<WM_LBUTTONDOWN>(&CCommandWindow::OnButtonDown)
               .On<WM_LBUTTONUP>(&CCommandWindow::OnButtonUp)
               .OnMessage(WM_DLGMAIN_ALARM_HANDLED, note)
               .OnMessage(WM_DLGMAIN_CHECKPOST_ANSWER, note)
               .OnMessage(WM_CLOSE, &CCommandWindow::OnClose)
               .On<WM_DESTROY>(&CCommandWindow::OnDestroy)
           || CDialog::RouteMessage(message);
}

CRect CCommandWindow::TitleRect() const
{
    return {0, 0, GetClientRect().right, kTitleHeight};
}

CRect CCommandWindow::CloseRect() const
{
    CRect rect = TitleRect();
    rect.left = rect.right - kCloseWidth;
    return rect;
}

void CCommandWindow::OnPaint() const
{
    const CPaintDC dc(GetSafeHwnd());
    const CBrush brush(CreateSolidBrush(kFrameColour));
    const CRect client = GetClientRect();
    CRect title = TitleRect();
    FillRect(dc, &client, GetStockBrush(WHITE_BRUSH));
    FrameRect(dc, &client, brush);
    FillRect(dc, &title, brush);

    const CSelectObject font(dc, GetWindowFont(GetSafeHwnd()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTitleTextColour);
    title.left += kTitleIndent;
    DrawText(dc, GetWindowText(), -1, &title, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    DrawCloseButton(dc);
}

void CCommandWindow::DrawCloseButton(HDC dc) const
{
    const CGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kTitleTextColour));
    const CSelectObject selected(dc, pen);
    const CPoint centre(CloseRect().left + kCloseWidth / 2, kTitleHeight / 2);
    for (const int slope : {1, -1})
    {
        // A line leaves out its last point.
        MoveToEx(dc, centre.x - kCrossReach, centre.y - slope * kCrossReach, nullptr);
        LineTo(dc, centre.x + kCrossReach + 1, centre.y + slope * (kCrossReach + 1));
    }
}

LRESULT CCommandWindow::OnHitTest(WPARAM, LPARAM position) const
{
    CPoint point(GET_X_LPARAM(position), GET_Y_LPARAM(position));
    ScreenToClient(GetSafeHwnd(), &point);
    return TitleRect().PtInRect(point) && !CloseRect().PtInRect(point) ? HTCAPTION : HTCLIENT;
}

void CCommandWindow::OnButtonDown(UINT, CPoint point) const
{
    if (CloseRect().PtInRect(point))
        SetCapture(GetSafeHwnd());
}

void CCommandWindow::OnButtonUp(UINT, CPoint point)
{
    if (GetCapture() != GetSafeHwnd())
        return;
    ReleaseCapture();
    if (CloseRect().PtInRect(point))
        DestroyWindow();
}

void CCommandWindow::OnClose(WPARAM w, LPARAM l)
{
    m_traffic.NoteHostMessage(WM_CLOSE, w, l);
    DestroyWindow();
}

void CCommandWindow::OnDestroy()
{
    m_module.Dll_DestroyWindow(std::exchange(m_frame, nullptr));
    m_module.Tell(CP808_MSG_SET_PLATFORM_RECORD, nullptr);
}
