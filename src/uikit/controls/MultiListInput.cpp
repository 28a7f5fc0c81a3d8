#include "uikit/controls/MultiListCtrl.h"

#include <algorithm>

namespace
{
// The drop-down reports from the middle of its own handlers, so it is closed a moment later.
constexpr UINT kCancelTimer = 2;
constexpr UINT kCancelDelay = 10;
constexpr UINT kCompleteTimer = 3;
constexpr UINT kCompleteDelay = 7;

constexpr int kMinEditableWidth = 5;
constexpr int kEditInset = 2;
constexpr UINT kSelectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;

bool IsLeftButtonDown()
{
    return GetKeyState(VK_LBUTTON) < 0;
}

int DirectionOf(UINT key)
{
    if (key == VK_DOWN || key == VK_NEXT)
        return 1;
    return key == VK_UP || key == VK_PRIOR ? -1 : 0;
}
} // namespace

bool CMultiListCtrl::RouteInput(Message& message)
{
    // A refused text holds the rows still, so that the editor stays over its cell.
    const auto scroll = [this](WPARAM, LPARAM) { return EndEdit() ? Default() : 0; };
    return MessageMap(this, message)
        .On<WM_LBUTTONDOWN>(&CMultiListCtrl::OnLButtonDown)
        .On<WM_LBUTTONDBLCLK>(&CMultiListCtrl::OnLButtonDblClk)
        .On<WM_RBUTTONDOWN>(&CMultiListCtrl::OnRButtonDown)
        .On<WM_KEYDOWN>(&CMultiListCtrl::OnKeyDown)
        .On<WM_TIMER>(&CMultiListCtrl::OnTimer)
        .OnMessage(WM_NCLBUTTONDOWN, [this](WPARAM, LPARAM) { return CommitEdit() ? Default() : 0; })
        .OnMessage(WM_VSCROLL, scroll)
        .OnMessage(WM_HSCROLL, scroll)
        .OnMessage(WM_MOUSEWHEEL, scroll)
        .OnMessage(WM_XCOMBOLIST_VK_ESCAPE, [this](WPARAM, LPARAM) { CancelComboLater(); })
        .OnMessage(WM_XCOMBOLIST_COMPLETE, [this](WPARAM, LPARAM) { OnComboComplete(); })
        .OnMessage(WM_XEDIT_KILL_FOCUS, [this](WPARAM, LPARAM) { CommitEdit(); })
        .OnMessage(WM_XEDIT_VK_ESCAPE, [this](WPARAM, LPARAM) { CloseEdit(); })
        .OnMessage(WM_XEDIT_ERROR, [this](WPARAM refused, LPARAM) {
            if (!refused)
                CloseEdit();
        });
}

void CMultiListCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (!LeaveEdit())
        return;

    const std::optional<CellIndex> at = CellAt(point);
    if (!at)
    {
        CancelComboLater();
        Default();
        return;
    }
    if (!IsRowEnabled(at->row))
        return;

    const GRIDCELLDATA* cell = GetCell(at->row, at->column);
    if (cell && cell->nCheckedState >= CELL_UNCHECKED)
        return OnCheckboxClick(*at);

    // The list view may track the mouse and notify the parent, and the record may not survive that.
    const bool combo = cell && cell->bCombo;
    const bool edit = cell && cell->bEdit;
    Default();
    if (combo)
        ShowComboBox(at->row, at->column);
    else if (edit)
        ShowEdit(at->row, at->column);
}

// The second click would take back the tick that the first has set.
void CMultiListCtrl::OnLButtonDblClk(UINT keys, CPoint point)
{
    const std::optional<CellIndex> at = CellAt(point);
    const GRIDCELLDATA* cell = at ? GetCell(at->row, at->column) : nullptr;
    if (!cell || cell->nCheckedState < CELL_UNCHECKED)
        OnLButtonDown(keys, point);
}

LRESULT CMultiListCtrl::OnRButtonDown(UINT, CPoint point)
{
    const std::optional<CellIndex> at = CellAt(point);
    return at && !IsRowEnabled(at->row) ? 0 : Default();
}

void CMultiListCtrl::OnCheckboxClick(CellIndex at)
{
    GRIDCELLDATA& cell = *GetCell(at.row, at.column);
    cell.nCheckedState = cell.nCheckedState == CELL_UNCHECKED ? CELL_CHECKED : CELL_UNCHECKED;
    MarkModified(cell);
    UpdateSubItem(at.row, at.column);

    const bool wasDown = IsLeftButtonDown();
    NotifyParent(WM_GRIDLIST_CHECKBOX_CLICKED, at.row, at.column);
    UpdateHeaderCheck(at.column);

    // If the parent ran a dialog, the release went there, and the list view would wait for it for ever.
    if (wasDown && !IsLeftButtonDown())
    {
        SetFocus();
        SetItemState(-1, 0, LVIS_SELECTED);
        SelectRow(at.row);
    }
    else
        Default();
}

void CMultiListCtrl::OnKeyDown(UINT key)
{
    const int before = GetFirstSelectedItem();
    Default();
    const int after = GetFirstSelectedItem();
    if (after < 0)
        return;
    if (IsRowEnabled(after))
        return SelectRow(after);

    const int direction = DirectionOf(key);
    int row = direction ? FindEnabledRow(after, direction) : -1;
    if (direction && row < 0)
        row = FindEnabledRow(after, -direction);

    SetItemState(after, 0, LVIS_SELECTED);
    SelectRow(row >= 0 ? row : before);
}

int CMultiListCtrl::FindEnabledRow(int from, int direction)
{
    const int count = GetItemCount();
    for (int row = from + direction; row >= 0 && row < count; row += direction)
    {
        if (IsRowEnabled(row))
            return row;
    }
    return -1;
}

void CMultiListCtrl::SelectRow(int row)
{
    // To the list view, -1 is every row.
    if (row < 0)
        return;
    SetItemState(row, kSelectedAndFocused, kSelectedAndFocused);
    EnsureVisible(row, FALSE);
}

bool CMultiListCtrl::CanEdit(int row, int column)
{
    return GetCell(row, column) && IsRowEnabled(row) && GetColumnWidth(column) >= kMinEditableWidth;
}

void CMultiListCtrl::WriteUserText(int row, int column, const CString& text)
{
    if (GRIDCELLDATA* cell = GetCell(row, column); cell && text != m_strTextBefore)
        MarkModified(*cell);
    SetItemText(row, column, text);
}

bool CMultiListCtrl::EndEdit()
{
    if (m_pCombo)
    {
        // Only Escape discards a choice.
        m_bComboComplete = m_bComboComplete || !m_bComboCancelled;
        CloseCombo();
    }
    return !m_bEditPending || CommitEdit();
}

// For when the cell is about to move or go, and the editor cannot wait for a better text.
void CMultiListCtrl::ForceEndEdit()
{
    if (m_bEditPending && !m_wndEdit.IsTextValid())
        CloseEdit();
    EndEdit();
}

void CMultiListCtrl::ShowEdit(int nItem, int nSubItem)
{
    if (m_bEditPending || !EndEdit() || !CanEdit(nItem, nSubItem) || !EnsureVisible(nItem, TRUE))
        return;

    const int clientRight = GetClientRect().right;
    if (const int left = GetSubItemRect(nItem, nSubItem).left; left < 0 || left > clientRight)
        Scroll({left, 0});
    CRect rect = GetSubItemRect(nItem, nSubItem).Deflated(kEditInset, 0);
    rect.right = std::min<int>(rect.right, clientRight);
    ++rect.bottom;

    const GRIDCELLDATA* cell = GetCell(nItem, nSubItem);
    if (!cell || !m_wndEdit.GetSafeHwnd())
        return;

    m_strTextBefore = GetItemText(nItem, nSubItem);
    m_nEditRow = nItem;
    m_nEditCol = nSubItem;
    m_bEditPending = true;
    m_wndEdit.SetParams(cell->editParams ? *cell->editParams : XEDITPARAMS());
    m_wndEdit.MoveWindow(rect);
    m_wndEdit.BeginEdit(m_strTextBefore);
}

// Takes the focus from the editor, which ends its edit unless the text is refused.
bool CMultiListCtrl::LeaveEdit()
{
    if (!m_bEditPending)
        return true;
    if (!m_wndEdit.HasFocus())
        return CommitEdit();
    SetFocus();
    return !m_bEditPending;
}

// The one way for a typed text into a cell. False when the text is refused, and the editor then stays.
bool CMultiListCtrl::CommitEdit()
{
    const CellIndex at{m_nEditRow, m_nEditCol};
    if (m_bEditPending)
    {
        if (!m_wndEdit.IsTextValid())
        {
            m_wndEdit.RefuseText();
            return false;
        }
        const CString text = m_wndEdit.GetWindowText();
        WriteUserText(at.row, at.column, text.IsEmpty() ? m_strTextBefore : text);
        CloseEdit();
    }
    NotifyParent(WM_GRIDLIST_EDIT_END, at.row, at.column);
    return true;
}

void CMultiListCtrl::CloseEdit()
{
    if (!std::exchange(m_bEditPending, false))
        return;
    const CellIndex at{std::exchange(m_nEditRow, -1), std::exchange(m_nEditCol, -1)};
    m_wndEdit.EndEdit();
    UpdateSubItem(at.row, at.column);
}

void CMultiListCtrl::ShowComboBox(int nItem, int nSubItem)
{
    if (m_bEditPending || !EndEdit() || !CanEdit(nItem, nSubItem))
        return;

    CRect rect = GetSubItemRect(nItem, nSubItem);
    MapWindowPoints(GetSafeHwnd(), HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    ++rect.left;
    --rect.top;

    auto combo = MakeWindow<CXCombo>(*this);
    if (!combo->Create(WS_POPUP | WS_VISIBLE | CBS_DROPDOWNLIST, rect, GetSafeHwnd(), 0, WS_EX_CONTROLPARENT))
        return;
    GRIDCELLDATA* cell = GetCell(nItem, nSubItem);
    if (!cell)
        return;

    m_pCombo = std::move(combo);
    m_nComboRow = nItem;
    m_nComboCol = nSubItem;
    m_bComboComplete = m_bComboCancelled = false;
    FillCombo(*cell);
}

void CMultiListCtrl::FillCombo(GRIDCELLDATA& cell)
{
    CXCombo& combo = *m_pCombo;
    combo.m_nMaxVisibleItems = cell.nComboListHeight;
    for (const CString& entry : cell.psaComboStrings ? std::span(*cell.psaComboStrings) : std::span<const CString>())
    {
        if (!entry.IsEmpty())
            combo.AddString(entry);
    }

    const CString shown = GetItemText(m_nComboRow, m_nComboCol);
    CString text = combo.GetLBText(cell.nInitialComboSel);
    if (text.IsEmpty())
        text = shown.IsEmpty() ? combo.GetLBText(0) : shown;
    else
        cell.nInitialComboSel = -1;

    const int index = std::max(combo.FindStringExact(-1, text), 0);
    combo.SetCurSel(index);
    m_strTextBefore = combo.GetLBText(index);
    if (text != shown)
        SetItemText(m_nComboRow, m_nComboCol, text);
}

void CMultiListCtrl::CancelComboLater()
{
    if (!m_pCombo)
        return;
    m_bComboCancelled = true;
    SetTimer(kCancelTimer, kCancelDelay);
}

// The choice goes into the cell at once: the click that took the focus away may be on an OK button that reads it.
void CMultiListCtrl::OnComboComplete()
{
    if (!m_pCombo)
        return;
    m_bComboComplete = true;
    SetTimer(kCompleteTimer, kCompleteDelay);
    WriteComboChoice(*m_pCombo);
}

bool CMultiListCtrl::WriteComboChoice(const CXCombo& combo)
{
    const int index = combo.GetTextIndex();
    if (index >= 0)
        WriteUserText(m_nComboRow, m_nComboCol, combo.GetLBText(index));
    return index >= 0;
}

// Losing the focus starts both timers, and the system may fire them in either order. So neither decides the outcome.
LRESULT CMultiListCtrl::OnTimer(UINT id)
{
    if (id != kCancelTimer && id != kCompleteTimer)
        return Default();
    CloseCombo();
    return 0;
}

void CMultiListCtrl::CloseCombo()
{
    KillTimer(kCancelTimer);
    KillTimer(kCompleteTimer);
    // From here on, what the drop-down reports as it loses the focus is ignored.
    WindowPtr<CXCombo> combo = std::move(m_pCombo);
    if (!combo)
        return;

    const CellIndex at{m_nComboRow, m_nComboCol};
    const bool chosen = m_bComboComplete && WriteComboChoice(*combo);
    if (combo->HasFocus())
        SetFocus();
    combo.reset();
    UpdateSubItem(at.row, at.column);
    if (chosen)
        NotifyParent(WM_GRIDLIST_COMBO_SELECTION, at.row, at.column);
}
