#include "uikit/controls/XHeaderCtrl.h"

#include "uikit/controls/ControlDrawing.h"
#include "uikit/controls/MemDC2.h"
#include "uikit/popup/Drawing.h"

#include <algorithm>

namespace
{
constexpr int kMaxHeading = 160;
constexpr int kTickBoxSize = 13;
constexpr int kSeparatorInset = 2;
} // namespace

bool CXHeaderCtrl::RouteMessage(Message& message)
{
    return MessageMap(this, message)
        .On<WM_PAINT>(&CXHeaderCtrl::OnPaint)
        .On<WM_ERASEBKGND>([](HDC) { return TRUE; })
        .OnMessage(WM_SYSCOLORCHANGE,
                   [this](WPARAM, LPARAM) {
                       Default();
                       ReadColors();
                   })
        // Ticking and unticking in quick succession are two clicks.
        .OnMessage(WM_LBUTTONDBLCLK, [this](WPARAM w, LPARAM l) { SendMessage(WM_LBUTTONDOWN, w, l); })
        .OnMessage(HDM_SETIMAGELIST, [this](WPARAM, LPARAM images) {
            if (const CSize size = GetListImageSize(reinterpret_cast<HIMAGELIST>(images), 0); size.cx > 0)
                m_szImage = size;
            return Default();
        });
}

void CXHeaderCtrl::ReadColors()
{
    m_clrLight = GetSysColor(COLOR_3DHIGHLIGHT);
    m_clrShadow = GetSysColor(COLOR_3DSHADOW);
    m_clrFace = GetSysColor(COLOR_BTNFACE);
    m_clrFaceText = GetSysColor(COLOR_BTNTEXT);
}

void CXHeaderCtrl::OnPaint()
{
    const CPaintDC dc(GetSafeHwnd());
    if (m_bBuffered)
        DrawHeader(CMemDC2(dc));
    else
        DrawHeader(dc);
}

void CXHeaderCtrl::DrawHeader(HDC dc)
{
    CRect clip;
    if (GetClipBox(dc, &clip) == ERROR)
        return;
    FillRectColor(dc, clip, m_clrFace);

    const CSelectObject font(dc, GetFont());
    SetBkColor(dc, m_clrFace);
    SetTextColor(dc, m_clrFaceText);

    CRect frame = GetClientRect();
    frame.right = frame.left;
    const int count = GetItemCount();
    for (int position = 0; position < count; ++position)
    {
        wchar_t heading[kMaxHeading] = {};
        HDITEM item{.mask = HDI_WIDTH | HDI_TEXT | HDI_BITMAP | HDI_FORMAT | HDI_IMAGE,
                    .pszText = heading,
                    .cchTextMax = kMaxHeading};
        const int index = OrderToIndex(position);
        GetItem(index, item);

        const CRect rect = GetItemRect(index);
        if (!(item.fmt & HDF_OWNERDRAW))
            DrawItem(dc, rect.Deflated(m_nTextSpacing, 0), item);
        if (m_bDrawSeparators && position < count - 1)
            DrawSeparator(dc, rect);
        frame.right += item.cxy;
    }
    if (frame.Width() > 0)
        Draw3dRect(dc, frame, m_clrLight, m_clrShadow);
}

void CXHeaderCtrl::DrawSeparator(HDC dc, const CRect& item) const
{
    const CRect span = item.Deflated(0, kSeparatorInset);
    FillRectColor(dc, CRect(span.right - 1, span.top, span.right, span.bottom), m_clrShadow);
    FillRectColor(dc, CRect(span.right, span.top, span.right + 1, span.bottom), m_clrLight);
}

void CXHeaderCtrl::DrawItem(HDC dc, CRect rect, const HDITEM& item)
{
    if (const int width = DrawImage(dc, rect, item.iImage))
        rect.left += width + m_nTextSpacing;
    if (const int width = item.fmt & HDF_BITMAP ? DrawBitmap(dc, rect, item.hbm) : 0)
        rect.right -= width + m_nTextSpacing;
    if (rect.Width() > 0 && (item.mask & HDI_TEXT) && (item.fmt & HDF_STRING))
        DrawTextLine(dc, item.pszText, rect, m_clrItemText, TextAlignmentOf(item.fmt) | DT_END_ELLIPSIS);
}

int CXHeaderCtrl::DrawImage(HDC dc, const CRect& rect, int image) const
{
    if (image <= HEADER_NO_CHECKBOX || rect.Width() <= 0)
        return 0;

    if (const HIMAGELIST images = GetImageList())
    {
        const CPoint at(rect.left, (rect.top + rect.bottom) / 2 - (m_szImage.cy + 1) / 2);
        const CSize shown(std::min<int>(rect.Width(), m_szImage.cx), m_szImage.cy);
        DrawListImage(dc, images, image, CRect(at, shown), GetBkColor(dc));
        return m_szImage.cx;
    }

    const CRect box(CPoint(rect.left, rect.top + (rect.Height() - kTickBoxSize) / 2), {kTickBoxSize, kTickBoxSize});
    DrawTickBox(dc, box, GetSysColor(COLOR_WINDOW));
    if (image == HEADER_CHECKED)
        DrawTick(dc, box, kTickColor);
    return kTickBoxSize;
}

int CXHeaderCtrl::DrawBitmap(HDC dc, const CRect& rect, HBITMAP bitmap)
{
    BITMAP info{};
    if (!bitmap || !GetObject(bitmap, sizeof info, &info) || info.bmWidth > rect.Width())
        return 0;

    const CCompatibleDC source(dc);
    const CSelectObject selected(source, bitmap);
    const CPoint at(rect.right - info.bmWidth, (rect.top + rect.bottom) / 2 - info.bmHeight / 2);
    return BitBlt(dc, at.x, at.y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY) ? info.bmWidth : 0;
}
