#include "Harness.h"
#include "Host.h"

#include "resources/CommonIds.h"
#include "resources/MessagesIds.h"

#include "vorlink/Control.h"

#include <algorithm>
#include <set>

namespace
{
constexpr int kManyVehicles = 5'000;
constexpr int kFewVehicles = 500;
constexpr int kVehiclesPerGroup = 50;
constexpr int kRounds = 5;
constexpr DWORD kPatienceMs = 10'000;

void TickAll(HWND tree)
{
    TreeView_SelectItem(tree, TreeView_GetRoot(tree));
    SendMessage(tree, WM_KEYDOWN, VK_SPACE, 0);
    PumpMessages();
}

void SendAndWait(HWND button)
{
    SendMessage(button, BM_CLICK, 0, 0);
    for (PumpMessages(); !IsWindowEnabled(button); PumpMessages())
        Require(MsgWaitForMultipleObjects(0, nullptr, FALSE, kPatienceMs, QS_ALLINPUT) != WAIT_TIMEOUT,
                "the queue has stalled");
}

void RequireOneRequestEach(int vehicles)
{
    const std::vector<vorlink::Request> requests = vorlink::Requests();
    Require(std::ssize(requests) == vehicles && std::ranges::none_of(requests, &vorlink::Request::earlier),
            "not every vehicle got exactly one request");
}

void RequireOneRowEach(HWND list, int vehicles)
{
    std::set<std::wstring> names;
    for (int row = 0; row < vehicles; ++row)
    {
        wchar_t name[MAX_PATH]{};
        ListView_GetItemText(list, row, 0, name, MAX_PATH);
        names.insert(name);
    }
    Require(ListView_GetItemCount(list) == vehicles && std::ssize(names) == vehicles,
            "not every vehicle got exactly one row");
}

// From the click on the send button until it can be clicked again.
double TimePerVehicle(int vehicles)
{
    UseGeneratedFleet(vehicles, vehicles / kVehiclesPerGroup);
    vorlink::Reset(vorlink::Mode::Immediate);

    CHostWindow host(CMD_TYPE_TEXT);
    host.CreateFrame();
    host.AnnounceData();
    TickAll(FindDescendant(host, WC_TREEVIEW));

    const HWND list = FindDescendant(host, WC_LISTVIEW);
    const HWND form = GetParent(list);
    SetDlgItemText(form, IDC_TEXT_MESSAGE, L"Fog on the ring road: slow down.");
    const double time = MillisecondsOf([&] { SendAndWait(GetDlgItem(form, IDC_BTN_SEND)); });

    RequireOneRequestEach(vehicles);
    RequireOneRowEach(list, vehicles);
    return time / vehicles;
}

std::vector<Figure> MeasureText()
{
    const Medians medians = Compare(
        kRounds, [] { return TimePerVehicle(kManyVehicles); }, [] { return TimePerVehicle(kFewVehicles); });
    return {{"text, per vehicle: to 5,000 / to 500", "ms", medians.subject, medians.baseline, 1.3}};
}

const CMeasure g_measure("text", MeasureText);
} // namespace
