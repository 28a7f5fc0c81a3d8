#pragma once

#include "support/Driver.h"
#include "uikit/controls/MultiListCtrl.h"
#include "uikit/popup/DlgPopupBase.h"

#include <gtest/gtest.h>

#include <tuple>

// Message, row and column.
using Notices = std::vector<std::tuple<UINT, int, int>>;

// A pop-up like the pickers. Its OK button reads the first row, and does not end an edit itself.
class CGridPopup : public CDlgPopupBase
{
public:
    static constexpr int kList = 4007;

    CGridPopup();

    CMultiListCtrl list;
    CCxTextButton ok;
    Notices notices;
    std::vector<int> comboCodes;
    std::function<void()> onTick;
    Texts accepted;

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    bool RouteMessage(Message& message) override;
};

class GridPopupTest : public testing::Test
{
protected:
    static constexpr int kRows = 40;
    static constexpr int kName = 0;     // a tick box
    static constexpr int kLatitude = 1; // "22.5", editable within -90..90
    static constexpr int kChoice = 2;   // a drop-down
    static constexpr int kPlain = 3;

    void SetUp() override;
    void TearDown() override;

    POINT At(int row, int column);
    std::wstring CellText(int row, int column);
    GRIDCELLDATA Record(int row, int column);
    int Selected();
    Notices TakeNotices();
    bool IsOpen() const { return IsWindowVisible(popup.GetSafeHwnd()); }

    const CStringArray choices{L"Time", L"", L"Speed", L"Both"};
    CGridPopup popup;
    CMultiListCtrl& list = popup.list;
};

void DragMouse(POINT from, POINT to);
void TurnWheel(int distance);
// Repaints the window and counts the pixels of a colour in a part of its client area.
int CountPixels(const CWnd& window, const CRect& area, COLORREF color);
