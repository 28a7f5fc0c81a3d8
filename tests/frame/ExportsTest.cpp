#include "resources/ControlIds.h"
#include "resources/DeviceTreeIds.h"
#include "support/CommandWindowTest.h"

#include <map>

namespace
{
using Exports = CommandWindowTest;
using Frame = CommandWindowTest;
using Box = std::array<LONG, 4>; // left, top, width, height

Box PlaceOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void WINAPI CountCall(WPARAM counter, int)
{
    ++*reinterpret_cast<int*>(counter);
}
} // namespace

TEST_F(Exports, GiveEachTypesWindowSize)
{
    const std::map<int, std::pair<int, int>> small{
        {11, {450, 400}}, {32, {450, 400}}, {34, {450, 340}}, {35, {450, 170}}};
    for (int type = -1; type <= 36; ++type)
    {
        EXPECT_EQ(std::pair(module.GetWindowWidth(&type), module.GetWindowHeight(&type)),
                  small.contains(type) ? small.at(type) : std::pair(815, 480))
            << "type " << type;
    }
}

TEST_F(Exports, AnswerEachHostMessageWithItsResult)
{
    const char block[596]{};
    for (int code = 13312; code <= 13335; ++code)
    {
        if (code == CP808_MSG_DATA_READY)
            continue;
        const int result = ui::Call([&] { return module.Msg(code, 0, reinterpret_cast<LPARAM>(block)); });
        EXPECT_EQ(result, code >= 13313 && code <= 13315 ? 0 : 1) << code;
    }
    EXPECT_EQ(module.SetCTreeCtrl(nullptr), 1);
    EXPECT_EQ(module.SetLangPath(L"no such file"), 1);
}

TEST_F(Exports, AFailedCreationLeavesNothingBehind)
{
    Open(CMD_TYPE_VEHICLE_CONTROL);
    ui::Run([&] {
        CDlgMain* frame = host.frame;
        EXPECT_EQ(module.CreateFrame(nullptr, &frame, 12), 1);
        EXPECT_EQ(module.CreateFrame(host.window, nullptr, 12), 1);
        EXPECT_EQ(module.CreateFrame(reinterpret_cast<HWND>(0xBAD0), &frame, 12), 1);
        EXPECT_EQ(frame, host.frame);
        EXPECT_EQ(module.DestroyFrame(nullptr), 1);
        EXPECT_EQ(module.MoveFrame(nullptr), 1);
    });
    EXPECT_EQ(GetWindow(host.Frame(), GW_HWNDNEXT), nullptr);
    ExpectSends(0x8500, R"({"CTLA":0})");
}

TEST_F(Exports, TheHostIsCalledBackAtOnceUnlessATreeHasToFillFirst)
{
    const auto callsBeforeAndAfterReturn = [&] {
        int calls = 0;
        const int atOnce = ui::Call([&] {
            module.Msg(CP808_MSG_DATA_READY, reinterpret_cast<WPARAM>(&calls), reinterpret_cast<LPARAM>(CountCall));
            return calls;
        });
        ui::Settle();
        return std::pair(atOnce, calls);
    };

    EXPECT_EQ(callsBeforeAndAfterReturn(), std::pair(1, 1));
    Open(CMD_TYPE_ALARM_DEAL);
    EXPECT_EQ(callsBeforeAndAfterReturn(), std::pair(1, 1));
    Open(CMD_TYPE_VEHICLE_CONTROL);
    EXPECT_EQ(callsBeforeAndAfterReturn(), std::pair(0, 1));
    host.DestroyFrame();
    EXPECT_EQ(callsBeforeAndAfterReturn(), std::pair(1, 1));
}

TEST_F(Frame, FitsTreeAndFormIntoTheHostsWindow)
{
    Open(CMD_TYPE_VEHICLE_CONTROL);
    EXPECT_EQ(PlaceOf(host.Frame()), (Box{1, 28, 813, 444}));
    EXPECT_EQ(PlaceOf(GetParent(host.Tree())), (Box{0, 0, 219, 444}));
    EXPECT_EQ(PlaceOf(host.Form()), (Box{220, 0, 591, 444}));

    // Without a tree the form keeps its own height, even in the smallest of the host's windows.
    Open(CMD_TYPE_PLATFORM_MSG);
    const Box alone = PlaceOf(host.Form());
    EXPECT_EQ(std::pair(alone[0], alone[1]), std::pair(1L, 0L));
    EXPECT_GT(alone[3], PlaceOf(host.Frame())[3]);

    Open(36);
    EXPECT_NE(host.Tree(), nullptr);
    EXPECT_EQ(host.Form(), nullptr);
}

TEST_F(Frame, TabWalksThroughTreeAndFormAndEnterAndEscapeDoNothing)
{
    Open(CMD_TYPE_CALL_PHONE);
    ui::Act([&] { SetFocus(host.Tree()); });
    for (const int next : {IDC_CALL_KIND, IDC_CALL_PHONE, IDC_BTN_SEND, IDC_BTN_CANCEL})
    {
        ui::PressKey(VK_TAB);
        EXPECT_TRUE(form.HasFocus(next)) << next;
        ui::PressKey(VK_RETURN);
        ui::PressKey(VK_ESCAPE);
    }
    ui::PressKey(VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetParent(ui::Call(GetFocus))), IDC_DEVICE_COMBO);
    ui::PressKey(VK_TAB);
    EXPECT_EQ(ui::Call(GetFocus), host.Tree());

    EXPECT_TRUE(IsWindowVisible(form.window));
    EXPECT_EQ(network.Count(), 0);
}

TEST_F(Frame, TheHostMayDestroyItsOwnWindowFirst)
{
    Open(CMD_TYPE_VEHICLE_CONTROL);
    form.Send();
    network.Succeed();
    ui::Act([&] { DestroyWindow(host.window); });

    EXPECT_EQ(TopModal(), nullptr);
    EXPECT_FALSE(network.Last().open);
    EXPECT_EQ(ui::Call([&] { return module.MoveFrame(host.frame); }), 0);
}
