#include "Harness.h"
#include "Host.h"

#include "classlib/Geometry.h"
#include "resources/AreasIds.h"
#include "uikit/controls/GridMessages.h"

#include "haldricu/Control.h"

#include <chrono>
#include <utility>

namespace
{
constexpr int kPoints = 10'000;
constexpr int kColumns = 10;
constexpr int kRounds = 7;

// The editor's filled list, for the bare one to be its like.
struct Pattern
{
    DWORD style = 0;
    DWORD listStyle = 0;
    CRect place;
    std::vector<std::wstring> cells; // row by row
};

void UseLongLine()
{
    std::string latitudes;
    std::string longitudes;
    for (int point = 0; point < kPoints; ++point)
    {
        const std::string fraction = std::to_string(50'000 + point);
        latitudes += (point ? ",22." : "22.") + fraction;
        longitudes += (point ? ",113." : "113.") + fraction;
    }
    const std::string line = R"({"name": "Long", "lat": ")" + latitudes + R"(", "lon": ")" + longitudes + R"("})";
    Require(haldricu::LoadFleet(R"({"lines": [)" + line + "]}").empty(), "the generated line was refused");
}

// Has a pop-up opened, visits it from inside its modal loop once it is painted, and cancels it.
void VisitPopup(const std::function<void()>& open, const std::function<void(HWND popup)>& visit)
{
    static std::function<void(HWND)> next;
    next = visit;
    // A timer comes after all painting.
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        KillTimer(nullptr, timer);
        const HWND popup = GetActiveWindow();
        std::exchange(next, nullptr)(popup);
        SendMessage(popup, WM_COMMAND, IDCANCEL, 0);
    });
    open();
}

// From the tick in the route chooser to the painted editor, whose list is then shown to the caller.
double OpenEditor(const std::function<void(HWND list)>& look)
{
    using Clock = std::chrono::steady_clock;

    CHostWindow host(CMD_TYPE_ROUTE);
    host.CreateFrame();
    host.AnnounceData();
    const HWND form = GetParent(FindDescendant(host, DATETIMEPICK_CLASS));

    std::chrono::duration<double, std::milli> time{};
    int rows = 0;
    const auto tickTheLine = [&](HWND chooser) {
        const Clock::time_point start = Clock::now();
        VisitPopup([&] { SendMessage(chooser, WM_GRIDLIST_CHECKBOX_CLICKED, 0, 0); },
                   [&](HWND editor) {
                       time = Clock::now() - start;
                       rows = ListView_GetItemCount(GetDlgItem(editor, IDC_AREA_GRID));
                       look(GetDlgItem(editor, IDC_AREA_GRID));
                   });
    };
    VisitPopup([&] { SendMessage(form, WM_COMMAND, IDC_AREA_SELECT, 0); }, tickTheLine);
    Require(rows == kPoints, "the editor lacks rows");
    return time.count();
}

Pattern TakePattern()
{
    Pattern pattern;
    OpenEditor([&](HWND list) {
        pattern.style = GetWindowLong(list, GWL_STYLE);
        pattern.listStyle = ListView_GetExtendedListViewStyle(list);
        GetWindowRect(list, &pattern.place);
        for (int cell = 0; cell < kPoints * kColumns; ++cell)
        {
            wchar_t text[MAX_PATH]{};
            ListView_GetItemText(list, cell / kColumns, cell % kColumns, text, MAX_PATH);
            pattern.cells.emplace_back(text);
        }
    });
    Require(!pattern.cells.back().empty(), "the editor lacks cells");
    return pattern;
}

// With its window made and its texts written beforehand.
double TimeBareList(const Pattern& pattern)
{
    const CHostWindow host(CMD_TYPE_ROUTE);
    const CSize size = pattern.place.Size();
    MoveWindow(host, 0, 0, size.cx, size.cy, TRUE);
    const HWND list =
        CreateWindow(WC_LISTVIEW, L"", pattern.style, 0, 0, size.cx, size.cy, host, nullptr, nullptr, nullptr);
    ListView_SetExtendedListViewStyle(list, pattern.listStyle);
    const LVCOLUMN column{.mask = LVCF_WIDTH, .cx = size.cx / kColumns};
    for (int index = 0; index < kColumns; ++index)
        ListView_InsertColumn(list, index, &column);
    PumpMessages();

    return MillisecondsOf([&] {
        SendMessage(list, WM_SETREDRAW, FALSE, 0);
        for (int cell = 0; cell < kPoints * kColumns; ++cell)
        {
            const LVITEM item{.mask = LVIF_TEXT,
                              .iItem = cell / kColumns,
                              .iSubItem = cell % kColumns,
                              .pszText = const_cast<wchar_t*>(pattern.cells[cell].c_str())};
            SendMessage(list, item.iSubItem ? LVM_SETITEM : LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
        }
        SendMessage(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
        PumpMessages();
    });
}

std::vector<Figure> MeasureRouteEditor()
{
    UseLongLine();
    const Pattern pattern = TakePattern();
    const Medians medians = Compare(
        kRounds, [] { return OpenEditor([](HWND) {}); }, [&] { return TimeBareList(pattern); });
    return {{"editor of 10,000 points / bare list view", "ms", medians.subject, medians.baseline, 2.0}};
}

const CMeasure g_measure("route", MeasureRouteEditor);
} // namespace
