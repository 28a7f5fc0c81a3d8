/*
 * Drives a grid list inside an open popup with simulated mouse and key input and checks what it
 * stores, reports and paints. The fixture fills 40 rows of four columns before each test, so
 * expected numbers start from that grid. The popup collects the list's notices until TakeNotices
 * empties them, which lets a test check one step at a time. Painting is judged by counting the
 * pixels of one exact colour in an area.
 */
#include "GridPopup.h"

#include "classlib/ImageList.h"
#include "uikit/controls/ControlDrawing.h"
#include "uikit/popup/Drawing.h"

using GridList = GridPopupTest;

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kTickPixels = 21;
} // namespace

TEST_F(GridList, OperationsKeepToCellsThatExist)
{
    ui::Run([&] {
        EXPECT_EQ(list.InsertItem(-1, 0, 0), -1);
        // An index past the end appends, so with 40 rows present the new one gets index 40. The
        // colours passed here reach column 0, while column 1 keeps the window colour.
        EXPECT_EQ(list.InsertItem(1000, kRed, kRed), kRows);
        EXPECT_EQ(list.GetCell(kRows, 0)->crBackground, kRed);
        EXPECT_EQ(list.GetCell(kRows, 1)->crBackground, list.m_crWindow);
        EXPECT_FALSE(list.SetItemText(-1, 0, L"x") || list.SetItemText(0, 4, L"x"));
        EXPECT_FALSE(list.SetComboBox(0, 0, nullptr) || list.SetHeaderCheckedState(4, HEADER_CHECKED));
        EXPECT_EQ(list.GetHeaderCheckedState(4), -1);
        const CStringArray none;
        EXPECT_TRUE(list.SetComboBox(0, kChoice, &none));
        EXPECT_EQ(list.GetItemText(0, kChoice), L"");

        // A row of other origin and a column that came late have a text, but no record.
        const int foreign = list.CListCtrl::InsertItem(1000, L"foreign", 0xBAD);
        list.InsertColumn(4, L"Late", LVCFMT_LEFT, 10);
        // Tries a row and a column below zero, a row past the end, the row without a record and
        // the late column. One accepted call out of the three is enough to fail.
        for (const auto& [row, column] : {std::pair{-1, 0}, {0, -1}, {foreign + 1, 0}, {foreign, 0}, {0, 4}})
            EXPECT_FALSE(list.SetEdit(row, column) || list.SetCheckbox(row, column, 1) || list.GetCell(row, column));
        const CString longText(std::wstring(1024, L'x'));
        EXPECT_TRUE(list.SetItemText(foreign, 4, longText));
        EXPECT_EQ(list.GetItemText(foreign, 4), longText);
        // Scrolls to the row without a record and paints it, so drawing must cope with that too.
        list.EnsureVisible(foreign, FALSE);
        list.UpdateWindow();

        list.SetColumnWidth(4, 50);
        EXPECT_EQ(list.GetColumnWidth(4), 62);
        // A plain list view reports the whole row as the bounds of subitem 0, here 4 * 100 + 62 =
        // 462 pixels. This list must give column 0 alone.
        EXPECT_EQ(list.GetSubItemRect(0, 0).Width(), 100);
    });
}

TEST_F(GridList, RecordsStayWithTheirRows)
{
    ui::Run([&] {
        list.SetCheckbox(0, kName, CELL_CHECKED);
        list.InsertItem(0, 0, 0);
        EXPECT_NE(list.GetCell(0, kName)->nCheckedState, CELL_CHECKED);
        EXPECT_EQ(list.GetCell(1, kName)->nCheckedState, CELL_CHECKED);
        // The raw message bypasses the list's own methods, yet the ticked record must go with its
        // row. Row 1 is then the next, unticked row.
        list.SendMessage(LVM_DELETEITEM, 1);
        EXPECT_NE(list.GetCell(1, kName)->nCheckedState, CELL_CHECKED);
        EXPECT_EQ(list.CountCheckedItems(kName), 0);

        // Rows 1 and 2 were given equal limits by the fixture; changing one must not reach the
        // other, so they cannot share one set of parameters.
        list.SetEditParams(1, kLatitude, {.nMax = 7});
        EXPECT_EQ(list.GetCell(1, kLatitude)->editParams->nMax, 7);
        EXPECT_EQ(list.GetCell(2, kLatitude)->editParams->nMax, 90);
    });
}

TEST_F(GridList, AClickOrADoubleClickTogglesATickBoxOnce)
{
    ui::Click(At(1, kName));
    EXPECT_EQ(Record(1, kName).nCheckedState, CELL_CHECKED);
    EXPECT_TRUE(Record(1, kName).bModified && list.m_bUserChanged);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(TakeNotices(), (Notices{{WM_GRIDLIST_CHECKBOX_CLICKED, 1, kName}}));

    // Row 2 starts unticked. If both halves of the double click toggled it, it would end unticked
    // again.
    ui::DoubleClick(At(2, kName));
    EXPECT_EQ(Record(2, kName).nCheckedState, CELL_CHECKED);
    ui::Click(At(2, kName));
    EXPECT_EQ(Record(2, kName).nCheckedState, CELL_UNCHECKED);
    ui::Run([&] { list.SetCheckbox(3, kName, 2); });
    ui::Click(At(3, kName));
    EXPECT_EQ(Record(3, kName).nCheckedState, CELL_UNCHECKED);
    EXPECT_EQ(TakeNotices().size(), 3u);
}

TEST_F(GridList, HeaderTickLeadsAndFollowsTheRows)
{
    const HWND header = ui::Call([&] { return list.GetHeader(); });
    const auto checked = [&] { return ui::Call([&] { return list.CountCheckedItems(kName); }); };
    const auto state = [&] { return ui::Call([&] { return list.GetHeaderCheckedState(kName); }); };
    const POINT heading = ui::ToScreen(header, {40, 8});

    // The heading has been given no state yet, so a click on it ticks nothing.
    ui::Click(heading);
    EXPECT_EQ(checked(), 0);

    ui::Run([&] { list.SetHeaderCheckedState(kName, HEADER_UNCHECKED); });
    ui::Click(heading);
    EXPECT_EQ(checked(), kRows);
    EXPECT_EQ(CountPixels(list, {0, 0, 30, 16}, kTickColor), kTickPixels);
    EXPECT_EQ(TakeNotices(), Notices());

    ui::Click(At(3, kName));
    EXPECT_EQ(state(), HEADER_UNCHECKED);
    ui::Run([&] { list.SetCheckbox(3, kName, CELL_CHECKED); });
    EXPECT_EQ(state(), HEADER_CHECKED);

    // The rows must end ticked as they began. A lone toggle would leave 0, so the two presses have
    // to cancel out.
    ui::DoubleClick(heading);
    EXPECT_EQ(checked(), kRows);
}

TEST_F(GridList, SurvivesADialogThatItsTickOpens)
{
    CGridPopup inner;
    // onTick runs inside the popup's message handling, so the inner dialog opens and runs its own
    // loop before that handling returns.
    popup.onTick = [&] { inner.DoModal(); };

    ui::Click(At(2, kName));
    ASSERT_EQ(TopModal(), inner.GetSafeHwnd());
    ui::PressKey(VK_ESCAPE);
    ui::MoveMouse(At(5, kPlain));
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(ui::Call(GetCapture), nullptr);

    ui::Click(At(3, kName));
    // Destroys the popup while the dialog opened from its tick is still running; both must be gone
    // afterwards.
    ui::Act([&] { popup.DestroyWindow(); });
    EXPECT_EQ(TopModal(), nullptr);
}

TEST_F(GridList, DisabledRowsTakeNoClicksAndNoKeys)
{
    // A row is disabled through its record in column 0. Rows 0 and 39 block both ends, rows 2 and
    // 3 form a gap in between.
    ui::Run([&] {
        for (const int row : {0, 2, 3, kRows - 1})
            list.GetCell(row, 0)->bEnabled = false;
    });
    ui::Click(At(1, kPlain));
    for (const int column : {kName, kLatitude, kChoice})
        ui::Click(At(2, column));
    ui::MoveMouse(At(2, kPlain));
    mouse_event(MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    ui::Settle();
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(ui::Call(GetFocus), list.GetSafeHwnd());
    EXPECT_EQ(TakeNotices(), Notices());

    // Down from row 1 skips 2 and 3 and lands on 4. End stays there because the last row is
    // disabled. The first Up returns to 1, and the second has nowhere to go.
    for (const auto& [key, row] : {std::pair{VK_DOWN, 4}, {VK_END, 4}, {VK_UP, 1}, {VK_UP, 1}})
    {
        ui::PressKey(key);
        EXPECT_EQ(Selected(), row);
        EXPECT_EQ(list.SendMessage(LVM_GETSELECTEDCOUNT), 1);
    }
}

TEST_F(GridList, PaintsEveryKindOfCellWithoutLeaking)
{
    const CImageList images({12, 12}, ILC_COLOR24, 1, 1);
    // A 32-bit bitmap pixel is 0x00RRGGBB but a COLORREF is 0x00BBGGRR, so this is the same red as
    // kRed.
    const std::vector<DWORD> red(12 * 12, 0xFF0000);
    ImageList_Add(images, CBitmap(CreateBitmap(12, 12, 1, 32, red.data())), nullptr);
    ui::Act([&] {
        // Without this style the list view destroys the image list along with itself, although
        // images owns it.
        SetWindowLong(list.GetSafeHwnd(), GWL_STYLE,
                      GetWindowLong(list.GetSafeHwnd(), GWL_STYLE) | LVS_SHAREIMAGELISTS);
        ListView_SetImageList(list.GetSafeHwnd(), images, LVSIL_SMALL);
        list.SetHeaderCheckedState(kName, HEADER_UNCHECKED);
        list.SetCheckbox(0, kName, CELL_CHECKED);
        list.SetCheckbox(1, kName, 2);
        list.GetCell(0, kPlain)->nImage = 0;
        list.GetCell(0, kLatitude)->bBold = true;
        *list.GetCell(1, kPlain) = {.bShowProgress = true, .bShowProgressText = false, .nProgressPercent = 50};
        *list.GetCell(2, kPlain) = {.bShowProgress = true, .nProgressPercent = INT_MAX};
        *list.GetCell(3, kPlain) = {.bShowProgress = true};
        *list.GetCell(4, kPlain) = {.bShowProgress = true, .bShowProgressText = false};
        list.SetItemText(6, kName, L"");
        list.SetCheckbox(6, kName, CELL_CHECKED);
        list.GetCell(7, 0)->bEnabled = false;
    });
    ui::Click(At(5, kPlain));
    const auto count = [&](int row, int column, COLORREF color) {
        return CountPixels(list, ui::Call([&] { return list.GetSubItemRect(row, column); }), color);
    };
    const int rowHeight = ui::Call([&] { return list.GetSubItemRect(0, 0).Height(); });

    EXPECT_EQ(count(0, kName, kTickColor), kTickPixels);
    EXPECT_EQ(count(1, kName, kTickColor), 0);
    EXPECT_EQ(count(0, kPlain, kRed), 12 * 12);
    // At 50 % the bar is 48 pixels wide in a column of 100 and three pixels lower than the cell: a
    // row of 17 would give 48 * 14 = 672.
    EXPECT_EQ(count(1, kPlain, list.m_crHighlight), 48 * (rowHeight - 3));
    EXPECT_GT(count(5, kPlain, list.m_crHighlight), 90 * (rowHeight - 3));
    // At 0 % there is neither bar nor text.
    EXPECT_EQ(count(3, kPlain, kBlack), count(4, kPlain, kBlack));
    // Without a text, the box stands in the middle of its cell.
    EXPECT_EQ(count(6, kName, kTickColor), kTickPixels);
    const CRect centred = ui::Call([&] { return list.GetSubItemRect(6, kName); });
    EXPECT_EQ(CountPixels(list, {centred.left, centred.top, centred.left + 30, centred.bottom}, kTickColor), 0);
    for (const int column : {kName, kLatitude, kChoice})
        EXPECT_GT(count(7, column, list.m_crGrayText), 0) << column;

    ui::Click(At(6, kLatitude));
    const auto repaint = [&] {
        RedrawWindow(list.GetSafeHwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    };
    // One repaint comes before the first count, so that objects made once and then kept are not
    // taken for a leak.
    ui::Run(repaint);
    const int before = LiveGdiObjects();
    for (int pass = 0; pass < 20; ++pass)
        ui::Run(repaint);
    EXPECT_EQ(LiveGdiObjects(), before);
    ui::Run([&] { ListView_SetImageList(list.GetSafeHwnd(), nullptr, LVSIL_SMALL); });
}

TEST_F(GridList, RepaintsEveryPixelThoughRowsAreNotErased)
{
    ui::Run([&] {
        while (list.GetItemCount() > 3)
            list.SendMessage(LVM_DELETEITEM, 3);
        list.GetCell(1, kPlain)->bShowProgress = true;
        // Finishes pending painting before the red goes straight onto the surface. CountPixels
        // then repaints, and a pixel that neither erasing nor drawing reaches would still be red.
        list.UpdateWindow();
        FillRectColor(CClientDC(list.GetSafeHwnd()), list.GetClientRect(), kRed);
    });
    const CRect client = list.GetClientRect();
    EXPECT_EQ(CountPixels(list, {0, 0, client.right, 100}, kRed), 0);
}

TEST_F(GridList, ShowsTheToolTipOfTheCellUnderThePointer)
{
    ui::Run([&] {
        list.EnableToolTips();
        list.GetCell(1, kPlain)->strToolTip = CString(std::wstring(100, L'x'));
    });
    const auto tipShows = [] {
        HWND tip = nullptr;
        while ((tip = FindWindowEx(nullptr, tip, TOOLTIPS_CLASS, nullptr)) && !IsWindowVisible(tip))
            ;
        return tip != nullptr;
    };

    ui::MoveMouse(At(1, kPlain));
    EXPECT_TRUE(ui::WaitUntil(tipShows));
    // szText holds 80 characters including the terminator, so the text of 100 must arrive cut to
    // 79.
    NMTTDISPINFO request{.hdr = {nullptr, 1, TTN_NEEDTEXTW}};
    ui::Run([&] { list.SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&request)); });
    EXPECT_EQ(request.szText, std::wstring(79, L'x'));

    ui::MoveMouse(At(0, kPlain));
    EXPECT_FALSE(ui::Call(tipShows));
}
