/*
 * Works a grid list by clicking on screen positions and then dealing with whatever control has the
 * focus. Every cell action starts with ClickCell, which computes the position on the window thread
 * and clicks once that call has returned. Type and Choose rely on that click to open the cell's
 * editor, so the focus must not move in between.
 */
#include "support/GridDriver.h"

#include "support/Driver.h"
#include "uikit/controls/GridCell.h"

#include <gtest/gtest.h>

#include <windowsx.h>

namespace
{
POINT MiddleOf(HWND window, const RECT& rect)
{
    return ui::ToScreen(window, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}
} // namespace

void GridDriver::ClickCell(int row, int column) const
{
    ui::Click(ui::Call([&] {
        // The list scrolls only for a row outside the page: with top row 3 and 10 rows to a page,
        // rows 3 to 12 are clicked where they are and row 13 is scrolled to.
        RECT cell{};
        ListView_GetSubItemRect(window, row, column, LVIR_LABEL, &cell);
        // Scrolling ends an edit, which is for the click to do.
        if (const int top = ListView_GetTopIndex(window); row < top || row >= top + ListView_GetCountPerPage(window))
        {
            ListView_EnsureVisible(window, row, FALSE);
            // Scrolling has moved the row, so the first rectangle no longer fits.
            ListView_GetSubItemRect(window, row, column, LVIR_LABEL, &cell);
        }
        return MiddleOf(window, cell);
    }));
}

GridDriver& GridDriver::ClickBox(int row, int column)
{
    ClickCell(row, column);
    return *this;
}

GridDriver& GridDriver::Type(int row, int column, const std::wstring& text)
{
    ClickCell(row, column);
    // An editor is a child of the list and takes the focus when it opens. The list can therefore
    // stand in as the dialog, with the editor found by its control id.
    const HWND editor = ui::Call(GetFocus);
    if (GetParent(editor) == window)
        DialogDriver(window).Type(GetDlgCtrlID(editor), text);
    else
        ADD_FAILURE() << "No editor opens on row " << row << ", column " << column;
    return *this;
}

GridDriver& GridDriver::Edit(int row, int column, const std::wstring& text)
{
    Type(row, column, text);
    ui::PressKey(VK_RETURN);
    return *this;
}

GridDriver& GridDriver::Choose(int row, int column, const std::wstring& entry)
{
    ClickCell(row, column);
    // The first click put the focus on the cell's control; this one opens its drop-down.
    ui::Click(ui::CenterOf(ui::Call(GetFocus)));

    const std::optional<POINT> place = ui::Call([&]() -> std::optional<POINT> {
        // An open drop-down holds the mouse capture, so its list box is looked for inside the
        // capturing window. Without a capture there is no list, and the failure below is recorded.
        const HWND list = GetCapture() ? FindDescendant(GetCapture(), WC_LISTBOX) : nullptr;
        const int index = list ? ListBox_FindStringExact(list, -1, entry.c_str()) : LB_ERR;
        RECT rect{};
        if (index == LB_ERR || ListBox_GetItemRect(list, index, &rect) == LB_ERR)
            return std::nullopt;
        return MiddleOf(list, rect);
    });
    if (place)
        ui::Click(*place);
    else
        ADD_FAILURE() << "Row " << row << ", column " << column << " does not offer " << entry;
    return *this;
}

// A row's item data is the address of its cells' records.
std::vector<int> GridDriver::TickedRows(int column) const
{
    return ui::Call([&] {
        std::vector<int> ticked;
        // Starts at row 0 and ends when ListView_GetItem fails after the last row.
        for (LVITEM row{.mask = LVIF_PARAM}; ListView_GetItem(window, &row); ++row.iItem)
        {
            if (reinterpret_cast<const GRIDCELLDATA*>(row.lParam)[column].nCheckedState == CELL_CHECKED)
                ticked.push_back(row.iItem);
        }
        return ticked;
    });
}

Balloon AwaitBalloon()
{
    std::vector<Balloon> balloons;
    // The lambda keeps each poll's result, so the batch that ended the wait is still there
    // afterwards. Its first balloon is returned, or an empty one if none came in time.
    EXPECT_TRUE(ui::WaitUntil([&] { return !(balloons = TakeBalloons()).empty(); })) << "No balloon comes";
    return balloons.empty() ? Balloon{} : balloons.front();
}
