#pragma once

#include "classlib/ToolTipCtrl.h"
#include "uikit/controls/GridCell.h"
#include "uikit/controls/GridMessages.h"
#include "uikit/controls/XCombo.h"
#include "uikit/controls/XEdit.h"
#include "uikit/controls/XHeaderCtrl.h"

#include <span>
#include <unordered_map>

inline constexpr int IDC_GRID_EDIT = 100;

// A report list whose cells may hold a tick box, a progress bar, an image, a validating edit or a drop-down.
// It tells its parent of the user's changes with the WM_GRIDLIST_ messages.
//
// Insert the columns first: a row has records only for the columns that were there when it was inserted.
// An operation on a cell that is not there changes nothing and returns FALSE.
class CMultiListCtrl : public CListCtrl
{
public:
    CMultiListCtrl();
    ~CMultiListCtrl() override;

    // The colours are the first cell's. Returns the row's index, or -1.
    // A first text given here spares the parent the two change notifications of setting it afterwards.
    int InsertItem(int nItem, COLORREF crText, COLORREF crBackground, const wchar_t* pszText = L"");
    BOOL SetItemText(int nItem, int nSubItem, const wchar_t* pszText);
    BOOL SetEdit(int nItem, int nSubItem);
    BOOL SetEditParams(int nItem, int nSubItem, const XEDITPARAMS& params);
    BOOL SetCheckbox(int nItem, int nSubItem, int nCheckedState);
    // The cell shows the first string. The strings are the caller's, and must last as long as the row.
    BOOL SetComboBox(int nItem, int nSubItem, const CStringArray* psa);

    // Null when there is no such cell. Good until the row is deleted or the window destroyed.
    GRIDCELLDATA* GetCell(int nItem, int nSubItem);
    int CountCheckedItems(int nCol) const;

    int GetColumns() const { return m_wndHeader.GetItemCount(); }
    // Adds the header's spacing, also to a width that LVSCW_ works out.
    virtual BOOL SetColumnWidth(int nCol, int cx);
    // A HeaderCheck; -1 when there is no such column.
    int GetHeaderCheckedState(int nCol) const;
    BOOL SetHeaderCheckedState(int nCol, int nState);

    // Of the cell alone, also in column 0. Empty when there is no such cell.
    CRect GetSubItemRect(int nItem, int nSubItem, int nArea = LVIR_BOUNDS) const;
    // Repaints the cell at once, if it can be seen.
    void UpdateSubItem(int nItem, int nSubItem);
    void EnableToolTips();

    void ShowEdit(int nItem, int nSubItem);
    void ShowComboBox(int nItem, int nSubItem);
    // Ends whatever is being edited; call it before reading the cells. A choice or a valid text goes into its cell.
    // An invalid text gets its balloon and stays in the editor, and the result is then false.
    bool EndEdit();

    bool m_bEndEllipsis = true;
    bool m_bUserChanged = false; // the list never clears it
    int m_nTextInset = 5;

    // The system's colours, kept up to date.
    COLORREF m_crWindow = 0;
    COLORREF m_crWindowText = 0;
    COLORREF m_crGrayText = 0;
    COLORREF m_crHighlight = 0;
    COLORREF m_crHighlightText = 0;
    COLORREF m_crBtnFace = 0;
    COLORREF m_crBtnShadow = 0;

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT id, WPARAM w, LPARAM l) override;
    bool RouteMessage(Message& message) override;

    virtual std::optional<TOOLINFO> OnToolHitTest(CPoint point) const;
    // True when the list view is not to see the request.
    virtual bool OnToolTipText(NMHDR& request);

private:
    struct CellIndex
    {
        int row;
        int column;
    };
    class CCellPainter;

    // MultiListCtrl.cpp: rows, cells and the header
    void AttachParts();
    void ReadColors();
    void OnDestroy();
    std::span<GRIDCELLDATA> CellsOf(int row);
    bool IsInRange(int row, int column) const;
    bool IsRowEnabled(int row);
    std::optional<CellIndex> CellAt(CPoint point) const;
    void MarkModified(GRIDCELLDATA& cell);
    void UpdateHeaderCheck(int column);
    void OnColumnClick(int column);
    void NotifyParent(UINT id, int row, int column) const;
    std::optional<LRESULT> OnNotify(WPARAM, LPARAM l);

    // MultiListPaint.cpp
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw);
    LRESULT OnEraseBkgnd(HDC dc);
    void OnPaint();

    // MultiListInput.cpp: mouse, keys and the two editors
    bool RouteInput(Message& message);
    void OnLButtonDown(UINT, CPoint point);
    void OnLButtonDblClk(UINT keys, CPoint point);
    LRESULT OnRButtonDown(UINT, CPoint point);
    void OnCheckboxClick(CellIndex at);
    void OnKeyDown(UINT key);
    int FindEnabledRow(int from, int direction);
    void SelectRow(int row);
    bool CanEdit(int row, int column);
    void WriteUserText(int row, int column, const CString& text);
    bool LeaveEdit();
    bool CommitEdit();
    void CloseEdit();
    void ForceEndEdit();
    void FillCombo(GRIDCELLDATA& cell);
    void CancelComboLater();
    void OnComboComplete();
    bool WriteComboChoice(const CXCombo& combo);
    void CloseCombo();
    LRESULT OnTimer(UINT id);

    // By the address of the first record, which is the row's item data. A row of other origin is not found here.
    std::unordered_map<LPARAM, std::vector<GRIDCELLDATA>> m_rows;
    // Rows are filled cell by cell, and asking the list view each time would cost more than the filling.
    int m_nRecentRow = -1;
    std::span<GRIDCELLDATA> m_recentCells;
    // Each column's latest settings, for the next cell with equal ones to share.
    std::vector<std::shared_ptr<const XEDITPARAMS>> m_columnEditParams;
    bool m_bRedraw = true; // off during a fill, which so need not ask the system about each cell

    CXHeaderCtrl m_wndHeader;
    CToolTipCtrl m_wndToolTip;
    CString m_strTextBefore;

    CXEdit m_wndEdit{this};
    bool m_bEditPending = false;
    int m_nEditRow = -1;
    int m_nEditCol = -1;

    WindowPtr<CXCombo> m_pCombo;
    bool m_bComboComplete = false; // outranks a cancellation
    bool m_bComboCancelled = false;
    int m_nComboRow = 0;
    int m_nComboCol = 0;
};
