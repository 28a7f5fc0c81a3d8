#include "uikit/popup/DlgMsgTip.h"

#include "common/Language.h"
#include "resources/PopupIds.h"
#include "uikit/popup/Drawing.h"
#include "uikit/popup/Theme.h"

#include <algorithm>

namespace
{
constexpr CPoint kIconPosition(50, 70);
constexpr CPoint kMessagePosition(100, 75);
constexpr int kMessageRightMargin = 20;
constexpr int kMessageBottomMargin = 60;
constexpr UINT kMessageFormat = DT_WORDBREAK | DT_EXPANDTABS | DT_NOCLIP | DT_NOPREFIX | DT_VCENTER;

void ShowButton(CCxButton& button, Text caption)
{
    button.SetText(Localize(caption));
    button.ShowWindow(SW_SHOW);
}
} // namespace

CDlgMsgTip::CDlgMsgTip(int style, HWND parent)
    : CDlgPopupBase(IDD_MSG_TIP, parent), m_nStyle(style),
      m_icon(LoadSharedImage(GetThemeFolderPath() + L"msg_tip.png"))
{
}

void CDlgMsgTip::SetText(const CString& message, const CString& caption)
{
    m_strMessage = message;
    m_strCaption = caption;
}

int CDlgMsgTip::OnClientCreate(const CREATESTRUCT&)
{
    SetWindowText(m_strCaption);
    GrowToFitMessage();

    // From left to right, which makes that the tab order.
    int result = 0;
    for (const auto& [button, id] : {std::pair{&m_btnOK, IDOK}, {&m_btnNo, IDNO}, {&m_btnCancel, IDCANCEL}})
    {
        if (!button->Create(WS_CHILD | WS_TABSTOP | BS_OWNERDRAW, {}, GetSafeHwnd(), id))
        {
            result = -1;
            break;
        }
        button->SetImages();
    }

    // Already now, so that the dialog manager finds a button to give the focus to.
    ArrangeButtons();
    return result;
}

void CDlgMsgTip::OnClientDraw(HDC dc)
{
    m_icon->DrawAt(dc, kIconPosition.x, kIconPosition.y);
    if (!m_strMessage.IsEmpty())
        DrawMessage(dc);
    ArrangeButtons();
}

CRect CDlgMsgTip::GetMessageRect() const
{
    const CRect client = GetClientRect();
    return {kMessagePosition.x, kMessagePosition.y, client.right - kMessageRightMargin,
            client.bottom - kMessageBottomMargin};
}

// A message of more than four lines would run under the buttons and out of the window.
void CDlgMsgTip::GrowToFitMessage() const
{
    const CClientDC dc(GetSafeHwnd());
    const CSelectObject font(dc, CGlobalFont::Instance().GetNormalFont());
    CRect needed = GetMessageRect();
    DrawText(dc, m_strMessage, m_strMessage.GetLength(), &needed, kMessageFormat | DT_CALCRECT);
    const int lacking = needed.bottom - GetMessageRect().bottom;
    if (m_strMessage.IsEmpty() || lacking <= 0)
        return;

    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfo(MonitorFromWindow(GetParent(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    CRect window = GetWindowRect();
    window.bottom = window.top + std::min(window.Height() + lacking, CRect(monitor.rcWork).Height());
    MoveWindow(window);
}

void CDlgMsgTip::DrawMessage(HDC dc) const
{
    const CSelectObject font(dc, CGlobalFont::Instance().GetNormalFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kDarkGrey);

    // What even the screen is too low for stays clear of the buttons.
    CRect area = GetMessageRect();
    IntersectClipRect(dc, 0, 0, GetClientRect().right, area.bottom);
    DrawText(dc, m_strMessage, m_strMessage.GetLength(), &area, kMessageFormat);
    SelectClipRgn(dc, nullptr);
}

void CDlgMsgTip::ArrangeButtons()
{
    if (HasNoButton())
        LayoutButtons(GetSafeHwnd(), {&m_btnOK, &m_btnNo, &m_btnCancel});
    else if (HasCancelButton())
        LayoutButtons(GetSafeHwnd(), {&m_btnOK, &m_btnCancel});
    else
    {
        const CRect client = GetClientRect();
        const CSize size = m_btnOK.GetClientRect().Size();
        MoveChild(client.Width() / 2 - size.cx / 2, client.bottom - kButtonRowMargin - size.cy, m_btnOK);
    }

    ShowButton(m_btnOK, Text::Ok);
    if (HasNoButton())
        ShowButton(m_btnNo, Text::No);
    if (HasCancelButton())
        ShowButton(m_btnCancel, Text::Cancel);
}

void CDlgMsgTip::OnOK()
{
    EndDialog(m_nStyle == MSGTIP_YESNOCANCEL || m_nStyle == MSGTIP_YES ? IDYES : IDOK);
}

void CDlgMsgTip::OnCancel()
{
    // With one button there is one answer, however the tip is closed.
    if (HasCancelButton())
        EndDialog(IDCANCEL);
    else
        OnOK();
}

void CDlgMsgTip::OnBtnNo()
{
    EndDialog(IDNO);
}

bool CDlgMsgTip::RouteMessage(Message& message)
{
    return MessageMap(this, message).OnClicked(IDNO, &CDlgMsgTip::OnBtnNo) || CDlgPopupBase::RouteMessage(message);
}

BOOL CDlgMsgTip::PreTranslateMessage(MSG& queued)
{
    if (queued.message != WM_KEYDOWN || (queued.wParam != VK_SPACE && queued.wParam != VK_RETURN))
        return CDlgPopupBase::PreTranslateMessage(queued);

    // The tip opens on its OK button. One that the operator has tabbed to answers in its place, or Enter on
    // "Cancel" would go ahead with what the tip asks about.
    if (m_btnNo.HasFocus())
        OnBtnNo();
    else if (m_btnCancel.HasFocus())
        OnCancel();
    else
        OnOK();
    return TRUE;
}

int ShowMsgTip(const CString& text, int style)
{
    CDlgMsgTip tip(style);
    tip.SetText(text, {});
    return tip.DoModal();
}

int ShowMsgTipId(Text text)
{
    return ShowMsgTip(Localize(text));
}
