#include "uikit/popup/DlgPopupBase.h"

#include "resources/PopupIds.h"
#include "uikit/popup/Drawing.h"
#include "uikit/popup/Theme.h"

namespace
{
constexpr int kFrameWidth = 1;
} // namespace

CDlgPopupBase::CDlgPopupBase(UINT nIDTemplate, HWND parent) : CDialog(nIDTemplate, parent)
{
    m_bottomBar.SetBottom();
}

void CDlgPopupBase::MoveChild(int x, int y, const CWnd& child)
{
    MoveWindowTo(x, y, child);
}

bool CDlgPopupBase::RouteMessage(Message& message)
{
    return MessageMap(this, message)
               .On<WM_CREATE>(&CDlgPopupBase::OnCreate)
               .On<WM_SIZE>(&CDlgPopupBase::OnSize)
               .On<WM_PAINT>(&CDlgPopupBase::OnPaint)
               // Painting covers everything; the dialog's grey would only flash.
               .On<WM_ERASEBKGND>([](HDC) { return TRUE; })
               .On<WM_NCHITTEST>(&CDlgPopupBase::OnNcHitTest)
               .On<WM_CTLCOLORSTATIC>(&CDlgPopupBase::OnCtlColorStatic)
           || CDialog::RouteMessage(message);
}

CRect CDlgPopupBase::GetTitleBarRect() const
{
    CRect bar = GetClientRect().Deflated(kFrameWidth, kFrameWidth);
    bar.bottom = bar.top + kTitleBarHeight;
    return bar;
}

CRect CDlgPopupBase::GetBottomBarRect() const
{
    CRect bar = GetClientRect().Deflated(kFrameWidth, kFrameWidth);
    bar.top = bar.bottom - kBottomBarHeight;
    return bar;
}

int CDlgPopupBase::OnCreate(const CREATESTRUCT& creation)
{
    if (Default() == -1)
        return -1;

    m_titleBar.Create(nullptr, WS_CHILD | WS_VISIBLE, GetTitleBarRect(), GetSafeHwnd(), IDC_POPUP_BAR);
    m_bottomBar.Create(nullptr, WS_CHILD | WS_VISIBLE, GetBottomBarRect(), GetSafeHwnd(), IDC_POPUP_BAR);
    OnClientCreate(creation);
    return 0;
}

void CDlgPopupBase::OnSize(UINT type, int cx, int cy)
{
    Default();
    if (m_titleBar.GetSafeHwnd() && m_bottomBar.GetSafeHwnd())
    {
        m_titleBar.MoveWindow(GetTitleBarRect());
        m_bottomBar.MoveWindow(GetBottomBarRect());
    }
    OnClientSize(type, cx, cy);
    if (!CPathManager::Instance().IsFlatDesign())
        SetRoundWindowRgn(*this);
    Invalidate();
}

void CDlgPopupBase::OnPaint()
{
    const CRect client = GetClientRect();
    const CPaintDC screen(GetSafeHwnd());
    const CBufferedDC dc(screen, client);

    CPathManager::Instance().DrawPopupBackground(dc, client);
    OnClientDraw(dc);
}

// The free space drags the window as a caption would.
LRESULT CDlgPopupBase::OnNcHitTest()
{
    const LRESULT hit = Default();
    return hit == HTCLIENT ? HTCAPTION : hit;
}

HBRUSH CDlgPopupBase::OnCtlColorStatic(HDC dc, HWND control)
{
    const auto usual = reinterpret_cast<HBRUSH>(Default());
    if (!IsWindow(control) || GetWindowLong(control, GWL_STYLE) & ES_READONLY)
        return usual;

    const COLORREF color = CPathManager::Instance().GetControlBackColor();
    if (!m_controlBrush)
        m_controlBrush = CBrush(CreateSolidBrush(color));
    SetBkColor(dc, color);
    return m_controlBrush;
}
