#include "uikit/popup/CxButton.h"

#include "uikit/popup/Drawing.h"
#include "uikit/popup/Theme.h"

namespace
{
constexpr COLORREF kDisabledTextColor = RGB(127, 127, 127);
constexpr int kCaptionMargin = 4;
constexpr const wchar_t* kBlankCaption = L" ";
} // namespace

void CCxButton::SetImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover, const wchar_t* disabled)
{
    if (!normal || !pressed)
        return SetThemeImages(L"btn_bk");

    m_images = {};
    m_images[kNormal] = LoadSharedImage(normal);
    m_images[kPressed] = LoadSharedImage(pressed);
    m_images[kHover] = LoadSharedImage(hover ? hover : pressed);
    m_images[kDisabled] = LoadSharedImage(disabled ? disabled : normal);

    SetWindowPos(GetSafeHwnd(), nullptr, 0, 0, static_cast<int>(m_images[kNormal]->GetWidth()),
                 static_cast<int>(m_images[kNormal]->GetHeight()), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
}

void CCxButton::SetThemeImages(const wchar_t* stem)
{
    const CString path = GetThemeFolderPath() + stem;
    CCxButton::SetImages(path + L".jpg", path + L"_over.jpg", nullptr, path + L"_unenable.jpg");
}

void CCxButton::SetText(const wchar_t* text)
{
    m_strCaption = text ? text : kBlankCaption;
    RefreshText();
}

void CCxButton::RefreshText() const
{
    // Setting the text paints the button there and then, which an owner that labels it at every paint can do without.
    const CString text = m_strCaption == kBlankCaption ? CString() : m_strCaption;
    if (text != GetWindowText())
        SetWindowText(text);
    Invalidate();
}

void CCxButton::PreSubclassWindow()
{
    const LONG style = GetWindowLong(GetSafeHwnd(), GWL_STYLE);
    if ((style & BS_TYPEMASK) != BS_OWNERDRAW)
        SetWindowLong(GetSafeHwnd(), GWL_STYLE, (style & ~BS_TYPEMASK) | BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

CCxButton::Look CCxButton::GetDrawState(UINT itemState) const
{
    if (itemState & ODS_SELECTED)
        return kPressed;
    if (HasCapture())
        return kHover;
    return itemState & ODS_DISABLED ? kDisabled : kNormal;
}

void CCxButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    const Look look = GetDrawState(item.itemState);
    const CRect client = GetClientRect();
    const CBufferedDC dc(item.hDC, client);

    FillRectColor(dc, client, kBlack);
    if (m_images[look])
        m_images[look]->Draw(dc, client);
    DrawCaption(dc, client, look);
}

void CCxButton::DrawCaption(HDC dc, const CRect& client, Look look) const
{
    const CString text = GetCaption();
    if (text.IsEmpty())
        return;

    const CSelectObject font(dc, CGlobalFont::Instance().GetNormalFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, look == kDisabled ? kDisabledTextColor : kBlack);

    CSize size;
    GetTextExtentPoint32(dc, text, text.GetLength(), &size);
    const int top = client.Height() / 2 - size.cy / 2 - 1;
    if (size.cx <= client.Width())
    {
        TextOut(dc, client.Width() / 2 - size.cx / 2, top, text, text.GetLength());
        return;
    }

    // Centred, a name from the host that is too long would lose its beginning.
    CRect line(kCaptionMargin, top, client.right - kCaptionMargin, client.bottom);
    DrawText(dc, text, text.GetLength(), &line, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

bool CCxButton::RouteMessage(Message& message)
{
    return MessageMap(this, message)
               .On<WM_SETCURSOR>(&CCxButton::OnSetCursor)
               .On<WM_MOUSEMOVE>(&CCxButton::OnMouseMove)
               .OnMessage(WM_MOUSELEAVE, &CCxButton::OnMouseGone)
               .On<WM_LBUTTONDOWN>(&CCxButton::OnLButtonDown)
               // An owner-drawn button would report a double click in place of the second press.
               .OnMessage(WM_LBUTTONDBLCLK, [this](WPARAM w, LPARAM l) { SendMessage(WM_LBUTTONDOWN, w, l); })
               // The dialog manager marks the default button this way, which would end the owner drawing.
               .OnMessage(BM_SETSTYLE, [](WPARAM, LPARAM) {})
               .OnMessage(WM_ENABLE, &CCxButton::OnEnable)
               .OnMessage(WM_CAPTURECHANGED, &CCxButton::OnCaptureChanged)
           || CButton::RouteMessage(message);
}

bool CCxButton::HasCapture() const
{
    return GetSafeHwnd() && GetCapture() == GetSafeHwnd();
}

// The capture also brings what the mouse does over a window that has come to lie on top of the button.
bool CCxButton::IsExposedAt(CPoint point) const
{
    ClientToScreen(GetSafeHwnd(), &point);
    return WindowFromPoint(point) == GetSafeHwnd();
}

void CCxButton::BeginHover()
{
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, GetSafeHwnd()};
    TrackMouseEvent(&tracking);
    SetCapture(GetSafeHwnd());
    Invalidate(FALSE);
    UpdateWindow();
    OnMouseEnter();
}

void CCxButton::EndHover()
{
    OnMouseLeave();
    ReleaseCapture();
    UpdateWindow();
}

LRESULT CCxButton::OnSetCursor()
{
    const HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    if (!hand)
        return Default();
    SetCursor(hand);
    return TRUE;
}

void CCxButton::OnMouseMove(UINT keys, CPoint point)
{
    Default();
    if (keys & MK_LBUTTON)
        return;

    if (!HasCapture())
        BeginHover();
    else if (!IsExposedAt(point))
        EndHover();
}

// The capture does not follow a mouse that jumps to another program's window.
void CCxButton::OnMouseGone(WPARAM, LPARAM)
{
    Default();
    if (HasCapture() && GetKeyState(VK_LBUTTON) >= 0 && WindowFromPoint(CursorPosition()) != GetSafeHwnd())
        EndHover();
}

void CCxButton::OnLButtonDown(UINT keys, CPoint point)
{
    // A press that a program makes up (BM_CLICK) has no mouse button down, and counts wherever the button lies.
    if (keys & MK_LBUTTON && HasCapture() && !IsExposedAt(point))
        EndHover();
    else
        Default();
}

void CCxButton::OnEnable(WPARAM enabled, LPARAM)
{
    if (!enabled && HasCapture())
        EndHover();
    Default();
}

void CCxButton::OnCaptureChanged(WPARAM, LPARAM)
{
    Default();
    Invalidate(FALSE);
}

CString CCxTextButton::GetCaption() const
{
    const CString caption = CCxButton::GetCaption();
    return caption.IsEmpty() ? GetWindowText() : caption;
}

void CCxLongTextButton::SetImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover,
                                  const wchar_t* disabled)
{
    if (normal && pressed)
        CCxTextButton::SetImages(normal, pressed, hover, disabled);
    else
        SetThemeImages(L"btn_long_bk");
}
