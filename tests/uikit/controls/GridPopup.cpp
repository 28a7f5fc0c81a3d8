/*
 * Opens a popup with a filled grid before each test, closes it afterwards and supplies the input
 * and pixel helpers. SetUp starts the modal popup first and fills the list in a second step, once
 * the controls are attached. While a test runs, RouteMessage records what the list and its
 * drop-down report before passing the message on. TearDown then checks that nothing is left
 * behind.
 */
#include "GridPopup.h"

#include "resources/CommonIds.h"

CGridPopup::CGridPopup() : CDlgPopupBase(9100) {}

void CGridPopup::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, kList, list);
    DDX_Control(exchange, IDC_BTN_OK, ok);
}

bool CGridPopup::RouteMessage(Message& message)
{
    // Recorded before onTick runs, since that callback may open a dialog or see the popup
    // destroyed. Recording does not consume the message, which still goes to the map below.
    if (message.id == WM_GRIDLIST_CHECKBOX_CLICKED || message.id == WM_GRIDLIST_EDIT_END
        || message.id == WM_GRIDLIST_COMBO_SELECTION)
        notices.emplace_back(message.id, static_cast<int>(message.wParam), static_cast<int>(message.lParam));
    if (message.id == WM_GRIDLIST_CHECKBOX_CLICKED && onTick)
        onTick();
    if (message.id == WM_COMMAND && LOWORD(message.wParam) == 0 && HIWORD(message.wParam) != CBN_SETFOCUS)
        comboCodes.push_back(HIWORD(message.wParam));

    return MessageMap(this, message).OnClicked(IDC_BTN_OK, [this] {
        for (int column = 0; column < list.GetColumns(); ++column)
            accepted.emplace_back(list.GetItemText(0, column).View());
        EndDialog(IDOK);
    }) || CDlgPopupBase::RouteMessage(message);
}

void GridPopupTest::SetUp()
{
    ui::MoveMouse({0, 0});
    // DoModal returns only when the popup ends, so the filling below has to run as a separate step
    // inside its message loop.
    ui::Act([this] { popup.DoModal(); });
    ui::Act([this] {
        popup.ok.SetImages();
        popup.ok.SetText(L"OK");
        list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        // The current column count serves as the insert position, so the headings get indexes 0 to
        // 3, matching kName to kPlain.
        for (const wchar_t* heading : {L"Name", L"Latitude", L"Choice", L"Plain"})
            list.InsertColumn(list.GetColumns(), heading, LVCFMT_CENTER, 100);

        // The maximum comes before the minimum here.
        const XEDITPARAMS latitude{90, -90, true, L"Wrong", L"-90~90", 6, EDIT_KIND_DECIMAL};
        for (int row = 0; row < kRows; ++row)
        {
            list.InsertItem(row, list.m_crWindowText, list.m_crWindow);
            list.SetCheckbox(row, kName, CELL_UNCHECKED);
            list.SetItemText(row, kName, CString::Format(L"Stop %d", row));
            list.SetItemText(row, kLatitude, L"22.5");
            list.SetEdit(row, kLatitude);
            list.SetEditParams(row, kLatitude, latitude);
            list.SetComboBox(row, kChoice, &choices);
        }
    });
    WatchBalloons(popup.GetSafeHwnd());
}

void GridPopupTest::TearDown()
{
    ui::Act([this] { popup.EndDialog(IDCANCEL); });
    EXPECT_EQ(TopModal(), nullptr);
    EXPECT_EQ(ui::Call(GetCapture), nullptr);
    EXPECT_EQ(FindWindow(L"SuperComboBox", nullptr), nullptr);
    // Balloons that a test provokes must be taken by that test, or they fail it here.
    EXPECT_EQ(TakeBalloons(), std::vector<Balloon>());
}

POINT GridPopupTest::At(int row, int column)
{
    // Aims 15 pixels into the cell at half its height: left 100, top 20 and bottom 36 give (115,
    // 28) before the change to screen coordinates.
    const CRect cell = ui::Call([&] { return list.GetSubItemRect(row, column); });
    return ui::ToScreen(list.GetSafeHwnd(), {cell.left + 15, (cell.top + cell.bottom) / 2});
}

std::wstring GridPopupTest::CellText(int row, int column)
{
    return ui::Call([&] { return std::wstring(list.GetItemText(row, column).View()); });
}

GRIDCELLDATA GridPopupTest::Record(int row, int column)
{
    // Returns a copy, so later changes to the cell do not show in it. The cell must have a record,
    // because the pointer is dereferenced unchecked.
    return ui::Call([&] { return *list.GetCell(row, column); });
}

int GridPopupTest::Selected()
{
    return ui::Call([&] { return list.GetFirstSelectedItem(); });
}

Notices GridPopupTest::TakeNotices()
{
    return ui::Call([&] { return std::exchange(popup.notices, {}); });
}

void DragMouse(POINT from, POINT to)
{
    ui::MoveMouse(from);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    // Lets the press be handled at the starting point before the pointer moves on.
    ui::Settle();
    ui::MoveMouse(to);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    ui::Settle();
}

void TurnWheel(int distance)
{
    // One wheel notch is 120; a negative distance turns towards the user.
    mouse_event(MOUSEEVENTF_WHEEL, 0, 0, distance, 0);
    ui::Settle();
}

int CountPixels(const CWnd& window, const CRect& area, COLORREF color)
{
    return ui::Call([&] {
        RedrawWindow(window.GetSafeHwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const CClientDC dc(window.GetSafeHwnd());
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
        {
            // Right and bottom edges are exclusive: {0, 0, 30, 16} covers 480 pixels. A point
            // outside the clipping region reads as CLR_INVALID and matches no ordinary colour.
            for (int x = area.left; x < area.right; ++x)
                count += GetPixel(dc, x, y) == color;
        }
        return count;
    });
}
