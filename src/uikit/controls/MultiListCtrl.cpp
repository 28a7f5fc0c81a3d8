/*
 * Runs a report list view whose cells have records of their own beside the text that the list view
 * keeps. A row's records live in one vector in m_rows, found by the address of the first record,
 * which the row carries as its item data and which therefore survives sorting and renumbering.
 * Cell operations reach a record through GetCell and CellsOf, which remember the latest row, then
 * change it and repaint the cell. WindowProc sees each message first, so that it can end an open
 * editor and forget the remembered row before row or column numbers change.
 */
#include "uikit/controls/MultiListCtrl.h"

#include <algorithm>

namespace
{
constexpr int kComboListHeight = 5;
constexpr int kRepaintMargin = 2;
// Tool ids are row * 1000 + column + 1, so row 2, column 3 gives 2004. Ids stay distinct as long
// as a list has at most 1000 columns.
constexpr int kToolIdsPerRow = 1000;

// After these, a row and a column may name another cell than before.
bool RenumbersCells(UINT id)
{
    switch (id)
    {
    case LVM_INSERTITEMA:
    case LVM_INSERTITEMW:
    case LVM_DELETEITEM:
    case LVM_DELETEALLITEMS:
    case LVM_SORTITEMS:
    case LVM_SORTITEMSEX:
    case LVM_INSERTCOLUMNA:
    case LVM_INSERTCOLUMNW:
    case LVM_DELETECOLUMN: return true;
    default: return false;
    }
}

template <class Char, size_t Size>
void CopyTruncated(std::basic_string_view<Char> text, Char (&buffer)[Size])
{
    // The copy returns how many characters it wrote, at most Size - 1, and that is where the
    // terminator goes. In a buffer of 80, a text of 100 leaves 79 characters and a 0 at index 79.
    buffer[text.copy(buffer, Size - 1)] = 0;
}
} // namespace

CMultiListCtrl::CMultiListCtrl()
{
    ReadColors();
}

CMultiListCtrl::~CMultiListCtrl()
{
    // While the members that its last messages need are still there.
    CWnd::DestroyWindow();
}

void CMultiListCtrl::ReadColors()
{
    m_crWindow = GetSysColor(COLOR_WINDOW);
    m_crWindowText = GetSysColor(COLOR_WINDOWTEXT);
    m_crGrayText = GetSysColor(COLOR_GRAYTEXT);
    m_crHighlight = GetSysColor(COLOR_HIGHLIGHT);
    m_crHighlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_crBtnFace = GetSysColor(COLOR_BTNFACE);
    m_crBtnShadow = GetSysColor(COLOR_BTNSHADOW);
}

void CMultiListCtrl::PreSubclassWindow()
{
    AttachParts();
}

// A list view makes its header when it is created, or not until it gets its first column.
void CMultiListCtrl::AttachParts()
{
    // Runs again after each renumbering message, so an attached header makes it do nothing. The
    // edit is created only together with a successful attachment, and so just once per header.
    if (!m_wndHeader.GetSafeHwnd() && m_wndHeader.SubclassWindow(GetHeader()))
        m_wndEdit.Create(WC_EDIT, WS_CHILD | ES_CENTER | ES_AUTOHSCROLL, {}, GetSafeHwnd(), IDC_GRID_EDIT);
}

void CMultiListCtrl::OnDestroy()
{
    // Both editors go first, while the rows and cells they refer to still exist. The remembered
    // row is dropped before m_rows is cleared because m_recentCells points into those vectors.
    m_pCombo.reset();
    CloseEdit();
    m_wndToolTip.SetTool(std::nullopt);
    m_wndToolTip.DestroyWindow();
    m_nRecentRow = -1;
    m_rows.clear();
    Default();
}

LRESULT CMultiListCtrl::WindowProc(UINT id, WPARAM w, LPARAM l)
{
    // The range stops short of the wheel messages, whose position is in screen and not client
    // coordinates. The tool is set before the event is relayed, so that the tip control already
    // knows the cell under the pointer.
    if (id >= WM_MOUSEFIRST && id <= WM_MBUTTONDBLCLK && m_wndToolTip.GetSafeHwnd())
    {
        m_wndToolTip.SetTool(OnToolHitTest(UnpackPoint(l)));
        m_wndToolTip.RelayEvent(GetSafeHwnd(), {id, w, l});
    }

    if (id == WM_SETREDRAW)
        m_bRedraw = w != FALSE;

    // An editor must not be left standing over another cell than its own.
    const bool renumbers = RenumbersCells(id);
    // This comes before the list view acts, while the stored row and column still name the cell
    // being edited.
    if (renumbers || id == LVM_SCROLL || id == LVM_ENSUREVISIBLE)
        ForceEndEdit();

    // Notifications that arrive during the call may look up cells. After an insertion at row 0, a
    // remembered row 3 would be row 4, and its records would be handed out for the wrong row.
    if (renumbers)
        m_nRecentRow = -1;
    const LRESULT result = CListCtrl::WindowProc(id, w, l);
    if (renumbers)
        m_nRecentRow = -1; // the parent may have looked at a row meanwhile
    if (renumbers || id == WM_CREATE)
        AttachParts();
    return result;
}

bool CMultiListCtrl::RouteMessage(Message& message)
{
    constexpr std::optional<LRESULT> kParentToo;
    return MessageMap(this, message)
               .On<WM_DESTROY>(&CMultiListCtrl::OnDestroy)
               .On<WM_PAINT>(&CMultiListCtrl::OnPaint)
               .On<WM_ERASEBKGND>(&CMultiListCtrl::OnEraseBkgnd)
               .OnMessage(WM_NOTIFY, &CMultiListCtrl::OnNotify)
               .OnMessage(WM_SYSCOLORCHANGE,
                          [this](WPARAM, LPARAM) {
                              Default();
                              ReadColors();
                          })
               .OnReflectedNotify<NMLVCUSTOMDRAW>(NM_CUSTOMDRAW, &CMultiListCtrl::OnCustomDraw)
               .OnReflectedNotify<NMLISTVIEW>(LVN_COLUMNCLICK,
                                              [&](const NMLISTVIEW& click) {
                                                  OnColumnClick(click.iSubItem);
                                                  return kParentToo;
                                              })
               .OnReflectedNotify<NMLISTVIEW>(LVN_DELETEITEM,
                                              [&](const NMLISTVIEW& deleted) {
                                                  // The remembered span may point into the vector that
                                                  // is erased next. For a row without records the
                                                  // erase finds no key and changes nothing.
                                                  m_nRecentRow = -1;
                                                  m_rows.erase(deleted.lParam);
                                                  return kParentToo;
                                              })
           || RouteInput(message);
}

std::optional<LRESULT> CMultiListCtrl::OnNotify(WPARAM, LPARAM l)
{
    NMHDR& notification = *reinterpret_cast<NMHDR*>(l);
    switch (notification.code)
    {
    case TTN_NEEDTEXTA:
    case TTN_NEEDTEXTW: return OnToolTipText(notification) ? std::optional<LRESULT>(0) : std::nullopt;
    case HDN_ITEMCHANGINGA:
    case HDN_ITEMCHANGINGW:
        // Only a new width moves cells about. A change of the header's image alone, as
        // SetHeaderCheckedState makes it, leaves the editor open.
        if (const HDITEM* item = reinterpret_cast<NMHEADER&>(notification).pitem; item && (item->mask & HDI_WIDTH))
            ForceEndEdit();
        break;
    }
    return std::nullopt;
}

void CMultiListCtrl::NotifyParent(UINT id, int row, int column) const
{
    // Sent and not posted, so the parent has handled the change by the time the caller goes on.
    if (const HWND parent = GetParent() ? GetParent() : GetWindow(GetSafeHwnd(), GW_OWNER))
        ::SendMessage(parent, id, row, column);
}

int CMultiListCtrl::InsertItem(int nItem, COLORREF crText, COLORREF crBackground, const wchar_t* pszText)
{
    if (nItem < 0)
        return -1;

    // Copies of one record, since a fresh record asks the system for its colours and a route has many cells.
    GRIDCELLDATA plain;
    plain.crText = m_crWindowText;
    plain.crBackground = m_crWindow;
    std::vector<GRIDCELLDATA> cells(std::max(GetColumns(), 0), plain);
    // Without columns there is nothing to keep records for. The row goes in without them, and
    // GetCell returns null for it even after columns are added.
    if (cells.empty())
        return CListCtrl::InsertItem(nItem, pszText);
    cells.front().crText = crText;
    cells.front().crBackground = crBackground;

    // Moving a vector hands over its buffer, so the address taken here remains that of the first
    // record once the vector is in the map. The vector must never grow or be reallocated
    // afterwards, or the item data would no longer match. The records are stored before the row is
    // inserted, so that notifications sent during the insertion can already find them.
    const auto data = reinterpret_cast<LPARAM>(cells.data());
    m_rows.emplace(data, std::move(cells));
    const int row = CListCtrl::InsertItem(nItem, pszText, data);
    if (row < 0)
        m_rows.erase(data);
    return row;
}

std::span<GRIDCELLDATA> CMultiListCtrl::CellsOf(int row)
{
    if (row < 0)
        return {};
    if (row != m_nRecentRow)
    {
        const auto found = m_rows.find(GetItemData(row));
        if (found == m_rows.end())
            return {};
        // Neither records nor columns may be overrun: 3 records in a list of 5 columns give 3
        // cells, and once only 2 columns are left they give 2.
        m_recentCells = std::span(found->second).first(std::min<size_t>(found->second.size(), GetColumns()));
        m_nRecentRow = row;
    }
    return m_recentCells;
}

GRIDCELLDATA* CMultiListCtrl::GetCell(int nItem, int nSubItem)
{
    const std::span<GRIDCELLDATA> cells = CellsOf(nItem);
    return nSubItem >= 0 && nSubItem < std::ssize(cells) ? &cells[nSubItem] : nullptr;
}

bool CMultiListCtrl::IsInRange(int row, int column) const
{
    return row >= 0 && column >= 0 && row < GetItemCount() && column < GetColumns();
}

bool CMultiListCtrl::IsRowEnabled(int row)
{
    // A row without records counts as disabled.
    const GRIDCELLDATA* first = GetCell(row, 0);
    return first && first->bEnabled;
}

void CMultiListCtrl::MarkModified(GRIDCELLDATA& cell)
{
    cell.bModified = true;
    m_bUserChanged = true;
}

BOOL CMultiListCtrl::SetItemText(int nItem, int nSubItem, const wchar_t* pszText)
{
    // The remembered row usually answers this without asking the list view. The second test lets
    // through a cell that exists in the list but has no record, since its text can be set all the
    // same.
    if (!GetCell(nItem, nSubItem) && !IsInRange(nItem, nSubItem))
        return FALSE;
    const BOOL result = CListCtrl::SetItemText(nItem, nSubItem, pszText);
    UpdateSubItem(nItem, nSubItem);
    return result;
}

BOOL CMultiListCtrl::SetEdit(int nItem, int nSubItem)
{
    GRIDCELLDATA* cell = GetCell(nItem, nSubItem);
    if (!cell)
        return FALSE;
    cell->bEdit = true;
    UpdateSubItem(nItem, nSubItem);
    return TRUE;
}

BOOL CMultiListCtrl::SetEditParams(int nItem, int nSubItem, const XEDITPARAMS& params)
{
    GRIDCELLDATA* cell = GetCell(nItem, nSubItem);
    if (!cell)
        return FALSE;

    if (nSubItem >= std::ssize(m_columnEditParams))
        m_columnEditParams.resize(nSubItem + 1);
    // Cells with equal settings share one object, so filling a thousand rows alike allocates once.
    // Different settings get a new object instead of altering the shared one, and cells set
    // earlier keep theirs.
    std::shared_ptr<const XEDITPARAMS>& latest = m_columnEditParams[nSubItem];
    if (!latest || *latest != params)
        latest = std::make_shared<const XEDITPARAMS>(params);
    cell->editParams = latest;
    return TRUE;
}

BOOL CMultiListCtrl::SetComboBox(int nItem, int nSubItem, const CStringArray* psa)
{
    GRIDCELLDATA* cell = GetCell(nItem, nSubItem);
    if (!cell || !psa)
        return FALSE;

    // The record is complete before SetItemText, which repaints the cell at once. The initial
    // selection 0 agrees with the first string, shown as the text.
    cell->bCombo = true;
    cell->psaComboStrings = psa;
    cell->nComboListHeight = kComboListHeight;
    cell->nInitialComboSel = 0;
    SetItemText(nItem, nSubItem, psa->empty() ? L"" : psa->front().GetString());
    return TRUE;
}

BOOL CMultiListCtrl::SetCheckbox(int nItem, int nSubItem, int nCheckedState)
{
    GRIDCELLDATA* cell = GetCell(nItem, nSubItem);
    if (!cell)
        return FALSE;

    cell->nCheckedState = nCheckedState;
    UpdateSubItem(nItem, nSubItem);
    // Counts through the rows only if this column's header has a tick box.
    UpdateHeaderCheck(nSubItem);
    return TRUE;
}

int CMultiListCtrl::CountCheckedItems(int nCol) const
{
    if (nCol < 0 || nCol >= GetColumns())
        return 0;
    return static_cast<int>(std::ranges::count_if(m_rows, [nCol](const auto& row) {
        // A row inserted before this column existed has no record for it and is not counted.
        return nCol < std::ssize(row.second) && row.second[nCol].nCheckedState == CELL_CHECKED;
    }));
}

int CMultiListCtrl::GetHeaderCheckedState(int nCol) const
{
    HDITEM item{.mask = HDI_IMAGE};
    if (nCol < 0 || nCol >= GetColumns() || !m_wndHeader.GetItem(nCol, item))
        return -1;
    // Any image number below HEADER_NO_CHECKBOX is reported as no tick box.
    return std::max<int>(item.iImage, HEADER_NO_CHECKBOX);
}

BOOL CMultiListCtrl::SetHeaderCheckedState(int nCol, int nState)
{
    return nCol >= 0 && nCol < GetColumns() && m_wndHeader.SetItem(nCol, {.mask = HDI_IMAGE, .iImage = nState});
}

void CMultiListCtrl::UpdateHeaderCheck(int column)
{
    // Compares with all items, not just those with a tick box: of 3 rows, 2 ticked leave the
    // header unticked and 3 tick it. One row without a box in this column is enough to keep it
    // unticked.
    if (GetHeaderCheckedState(column) > HEADER_NO_CHECKBOX)
        SetHeaderCheckedState(column, CountCheckedItems(column) == GetItemCount() ? HEADER_CHECKED : HEADER_UNCHECKED);
}

void CMultiListCtrl::OnColumnClick(int column)
{
    const int state = GetHeaderCheckedState(column);
    if (state <= HEADER_NO_CHECKBOX)
        return;

    const bool check = state == HEADER_UNCHECKED;
    SetHeaderCheckedState(column, check ? HEADER_CHECKED : HEADER_UNCHECKED);
    // Cells without a tick box are passed over. The others are marked modified even if they
    // already had the new state. One redraw at the end replaces a repaint for each cell.
    for (auto& [data, cells] : m_rows)
    {
        if (column < std::ssize(cells) && cells[column].nCheckedState != CELL_NO_CHECKBOX)
        {
            cells[column].nCheckedState = check ? CELL_CHECKED : CELL_UNCHECKED;
            MarkModified(cells[column]);
        }
    }
    RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

BOOL CMultiListCtrl::SetColumnWidth(int nCol, int cx)
{
    // The first call lets the list view turn an LVSCW_ value into pixels, which can then be read
    // back and widened. A width of 80 with a spacing of 4 ends as 88.
    CListCtrl::SetColumnWidth(nCol, cx);
    return CListCtrl::SetColumnWidth(nCol, GetColumnWidth(nCol) + 2 * m_wndHeader.m_nTextSpacing);
}

CRect CMultiListCtrl::GetSubItemRect(int nItem, int nSubItem, int nArea) const
{
    if (!IsInRange(nItem, nSubItem))
        return {};

    CRect rect = CListCtrl::GetSubItemRect(nItem, nSubItem, nArea);
    // For column 0 the list view gives the whole row.
    for (int next = 1; nSubItem == 0 && next < GetColumns(); ++next)
    {
        // Hidden columns are skipped. If column 1 has no width and column 2 starts at 120, the
        // cell in column 0 ends at 120. If no later column has a width, the whole row is the cell.
        if (GetColumnWidth(next) > 0)
        {
            rect.right = CListCtrl::GetSubItemRect(nItem, next, LVIR_BOUNDS).left;
            break;
        }
    }
    return rect;
}

void CMultiListCtrl::UpdateSubItem(int nItem, int nSubItem)
{
    if (!m_bRedraw || !IsWindowVisible(GetSafeHwnd()))
        return;

    const int top = GetTopIndex();
    // The page count covers only rows that fit completely, so one more is let through for a row
    // cut off at the bottom: with top 10 and 8 full rows, rows 10 to 18 pass.
    if (nItem < top || nItem > top + GetCountPerPage())
        return;
    if (const CRect rect = GetSubItemRect(nItem, nSubItem); !rect.IsRectEmpty())
    {
        // Deflating by a negative margin enlarges the rectangle, here by 2 on each side.
        InvalidateRect(rect.Deflated(-kRepaintMargin, -kRepaintMargin));
        UpdateWindow();
    }
}

std::optional<CMultiListCtrl::CellIndex> CMultiListCtrl::CellAt(CPoint point) const
{
    const LVHITTESTINFO hit = SubItemHitTest(point);
    // The second test holds the point to the cell's own rectangle. A cell that is not there has an
    // empty one, which contains no point.
    if (!(hit.flags & LVHT_ONITEM) || !GetSubItemRect(hit.iItem, hit.iSubItem).PtInRect(point))
        return std::nullopt;
    return CellIndex{hit.iItem, hit.iSubItem};
}

void CMultiListCtrl::EnableToolTips()
{
    if (GetSafeHwnd() && !m_wndToolTip.GetSafeHwnd())
        m_wndToolTip.Create(GetSafeHwnd());
}

std::optional<TOOLINFO> CMultiListCtrl::OnToolHitTest(CPoint point) const
{
    const std::optional<CellIndex> at = CellAt(point);
    // Over no cell there is no tool, and WindowProc passes that on to the tip control. Otherwise
    // the tool covers the whole client area, and its id alone tells one cell from the next.
    if (!at)
        return std::nullopt;

    // The shorter structure is the one that every version of the common controls takes.
    return TOOLINFO{.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE),
                    .hwnd = GetSafeHwnd(),
                    .uId = static_cast<UINT_PTR>(at->row) * kToolIdsPerRow + at->column + 1,
                    .rect = GetClientRect(),
                    .lpszText = LPSTR_TEXTCALLBACK};
}

bool CMultiListCtrl::OnToolTipText(NMHDR& request)
{
    // That is the list view's own tip, which would unfold a label that we paint differently.
    if (request.idFrom == 0)
        return true;

    // The cell is looked up again from the pointer's position, not worked out from the tool id.
    CPoint point = CToolTipCtrl::MessagePoint();
    ScreenToClient(GetSafeHwnd(), &point);
    const std::optional<CellIndex> at = CellAt(point);
    const GRIDCELLDATA* cell = at ? GetCell(at->row, at->column) : nullptr;
    if (!cell || cell->strToolTip.IsEmpty())
        return false;

    if (request.code == TTN_NEEDTEXTW)
        CopyTruncated(cell->strToolTip.View(), reinterpret_cast<NMTTDISPINFOW&>(request).szText);
    else
        CopyTruncated<char>(cell->strToolTip.ToAnsi(), reinterpret_cast<NMTTDISPINFOA&>(request).szText);
    return false;
}
