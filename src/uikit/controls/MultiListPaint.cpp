#include "uikit/controls/MultiListCtrl.h"

#include "uikit/controls/ControlDrawing.h"
#include "uikit/popup/Drawing.h"

#include <algorithm>

namespace
{
constexpr COLORREF kProgressTrough = RGB(0xE0, 0xE0, 0xE0);
constexpr int kTickBoxIndent = 9;
constexpr int kTickTextGap = 4;
constexpr int kEmptyAreaGap = 10;

CFont BoldCopyOfCurrentFont(HDC dc)
{
    LOGFONT description{};
    GetObject(GetCurrentObject(dc, OBJ_FONT), sizeof description, &description);
    description.lfWeight = FW_BOLD;
    return CFont(CreateFontIndirect(&description));
}

void DrawClippedText(HDC dc, const CString& text, const CRect& rect, const CRect& clip, COLORREF color)
{
    const CSavedDC saved(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    DrawTextLine(dc, text, rect, color, DT_CENTER);
}
} // namespace

// Paints one cell.
class CMultiListCtrl::CCellPainter
{
public:
    CCellPainter(CMultiListCtrl& list, HDC dc, CellIndex at)
        : m_list(list), m_dc(dc), m_at(at),
          m_rect(list.GetSubItemRect(at.row, at.column)), m_plain{.crText = list.m_crWindowText,
                                                                  .crBackground = list.m_crWindow}
    {
        if (const GRIDCELLDATA* cell = list.GetCell(at.row, at.column))
            m_cell = cell;
        const GRIDCELLDATA* first = list.GetCell(at.row, 0);
        m_enabled = !first || first->bEnabled;
        m_text = m_enabled ? m_cell->crText : list.m_crGrayText;
        m_background = m_cell->crBackground;
    }

    COLORREF GetTextColor() const { return m_text; }
    COLORREF GetBackgroundColor() const { return m_background; }

    void Paint()
    {
        if (m_rect.IsRectEmpty() || !RectVisible(m_dc, &m_rect))
            return;
        if (m_cell->bShowProgress)
            return DrawProgress();

        ApplySelection();
        FillRectColor(m_dc, m_rect, m_background);
        const CString text = m_list.GetItemText(m_at.row, m_at.column);
        if (m_cell->nCheckedState != CELL_NO_CHECKBOX)
            return DrawCheckbox(text);

        m_rect.left += DrawImage();
        DrawLabel(text);
    }

private:
    UINT Ellipsis() const { return m_list.m_bEndEllipsis ? DT_END_ELLIPSIS : 0; }

    void ApplySelection()
    {
        if (!m_list.GetItemState(m_at.row, LVIS_SELECTED)
            || (m_at.column != 0 && !(m_list.GetExtendedStyle() & LVS_EX_FULLROWSELECT)))
            return;

        if (m_list.HasFocus())
        {
            m_text = m_list.m_crHighlightText;
            m_background = m_list.m_crHighlight;
        }
        else if (GetWindowLong(m_list.GetSafeHwnd(), GWL_STYLE) & LVS_SHOWSELALWAYS)
        {
            m_text = m_list.m_crWindowText;
            m_background = m_list.m_crBtnFace;
        }
    }

    void DrawProgress() const
    {
        // The rows are never erased, so the margin around the trough is painted too.
        FillRectColor(m_dc, m_rect, m_background);
        const CRect trough(m_rect.left + 1, m_rect.top, m_rect.right, m_rect.bottom - 1);
        FillRectColor(m_dc, trough, kProgressTrough);
        Draw3dRect(m_dc, trough, kBlack, m_list.m_crBtnShadow);
        if (m_cell->nProgressPercent <= 0)
            return;

        const CRect inside = trough.Deflated(1, 1);
        const int length = (trough.right - inside.left) * std::min(m_cell->nProgressPercent, 100) / 100;
        const CRect bar(inside.left, inside.top, inside.left + std::max(length - 1, 0), inside.bottom);
        FillRectColor(m_dc, bar, m_list.m_crHighlight);
        if (!m_cell->bShowProgressText)
            return;

        const CString text = m_cell->ProgressText();
        DrawClippedText(m_dc, text, inside, bar, m_list.m_crHighlightText);
        DrawClippedText(m_dc, text, inside, {bar.right, bar.top, trough.right, bar.bottom}, m_text);
    }

    void DrawCheckbox(const CString& text) const
    {
        const int size = m_rect.Height() - 1;
        const int indent = text.IsEmpty() ? m_rect.Width() / 2 - size / 2 - 1 : kTickBoxIndent;
        const CRect box(CPoint(m_rect.left + indent, m_rect.top), CSize(size, size));
        DrawTickBox(m_dc, box, m_list.m_crWindow);
        if (m_cell->nCheckedState == CELL_CHECKED)
            DrawTick(m_dc, box, m_enabled ? kTickColor : m_list.m_crGrayText);
        DrawTextIn({box.right + kTickTextGap, m_rect.top, m_rect.right, m_rect.bottom}, text, DT_LEFT);
    }

    // Returns the width it took.
    int DrawImage() const
    {
        const HIMAGELIST images = m_cell->nImage < 0 ? nullptr : m_list.GetImageList(LVSIL_SMALL);
        if (!images)
            return 0;

        const int spacing = m_list.m_wndHeader.m_nTextSpacing;
        const CSize size = GetListImageSize(images, m_cell->nImage);
        const CPoint at(m_rect.left + spacing, (m_rect.top + m_rect.bottom) / 2 - size.cy / 2);
        const CSize shown(std::min(m_rect.right - at.x, size.cx), std::min<int>(m_rect.Height(), size.cy));
        DrawListImage(m_dc, images, m_cell->nImage, {at, shown}, m_background);
        return spacing + size.cx;
    }

    void DrawLabel(const CString& text) const
    {
        HDITEM column{.mask = HDI_FORMAT};
        m_list.m_wndHeader.GetItem(m_at.column, column);

        const CFont bold = m_cell->bBold ? BoldCopyOfCurrentFont(m_dc) : CFont();
        std::optional<CSelectObject> selected;
        if (bold)
            selected.emplace(m_dc, bold);
        DrawTextIn(m_rect.Deflated(m_list.m_nTextInset, 0), text, TextAlignmentOf(column.fmt));
    }

    void DrawTextIn(CRect rect, const CString& text, UINT alignment) const
    {
        --rect.bottom; // that line of pixels is the grid's, which would cut the descenders off
        if (!text.IsEmpty() && !rect.IsRectEmpty())
            DrawTextLine(m_dc, text, rect, m_text, alignment | Ellipsis());
    }

    const CMultiListCtrl& m_list;
    const HDC m_dc;
    const CellIndex m_at;
    CRect m_rect;
    const GRIDCELLDATA m_plain; // for a cell without a record
    const GRIDCELLDATA* m_cell = &m_plain;
    bool m_enabled;
    COLORREF m_text;
    COLORREF m_background;
};

LRESULT CMultiListCtrl::OnCustomDraw(NMLVCUSTOMDRAW& draw)
{
    switch (draw.nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT:
    case CDDS_ITEMPREPAINT: return CDRF_NOTIFYITEMDRAW; // at an item, the same value asks for its sub-items
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: break;
    default: return CDRF_DODEFAULT;
    }

    CCellPainter painter(*this, draw.nmcd.hdc, {static_cast<int>(draw.nmcd.dwItemSpec), draw.iSubItem});
    draw.clrText = painter.GetTextColor();
    draw.clrTextBk = painter.GetBackgroundColor();
    painter.Paint();
    return CDRF_SKIPDEFAULT;
}

// The cells cover their rows completely, and erasing those first would flicker.
LRESULT CMultiListCtrl::OnEraseBkgnd(HDC dc)
{
    CRect clip;
    const int count = GetItemCount();
    if (count == 0 || GetClipBox(dc, &clip) == ERROR)
        return Default();

    const int top = GetTopIndex();
    const CRect first = GetItemRect(top, LVIR_BOUNDS);
    const CRect last = GetItemRect(std::min(top + GetCountPerPage(), count - 1), LVIR_BOUNDS);
    const CSavedDC saved(dc);
    ExcludeClipRect(dc, clip.left, first.top, last.right, last.bottom);
    FillRectColor(dc, clip, m_crWindow);
    return TRUE;
}

void CMultiListCtrl::OnPaint()
{
    Default();
    if (GetItemCount() > 0)
        return;

    // Grid lines without rows would look like rows that are blank.
    CRect area = GetClientRect();
    area.top += m_wndHeader.GetItemRect(0).bottom + kEmptyAreaGap;
    FillRectColor(CClientDC(GetSafeHwnd()), area, m_crWindow);
}
