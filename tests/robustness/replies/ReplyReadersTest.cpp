#include "channel/JsonFields.h"
#include "channel/Reply.h"
#include "host/Haldricu.h"
#include "robustness/replies/DamagedReplies.h"
#include "support/EveryTypeTest.h"

#include <windowsx.h>

namespace
{
constexpr int kReplies = 10'000;

// Painting 60,000 tips would take the better part of an hour. So the module is refused each tip's window, and
// what the tip would have said is known from whether the module asked for an error's text.
struct Told
{
    int tips = 0;
    std::vector<int> errors;
} g_told;

HWND WINAPI RefuseTip(HINSTANCE, const wchar_t*, HWND, DLGPROC, LPARAM)
{
    ++g_told.tips;
    return nullptr;
}

CString NoteError(int code)
{
    g_told.errors.push_back(code);
    return IDIRErrorString(code);
}

std::wstring StatusOfTopRow(HWND list)
{
    wchar_t status[MAX_PATH]{};
    ListView_GetItemText(list, 0, 2, status, MAX_PATH);
    return status;
}

class ReplyReaders : public EveryTypeTest, public testing::WithParamInterface<int>
{
protected:
    static bool IsFailure(const vorlink::Reply& reply)
    {
        const bool readsErrorOfSuccess = GetParam() == CMD_TYPE_CIRCLE || GetParam() == CMD_TYPE_MEDIA_SEARCH
                                         || GetParam() == CMD_TYPE_RECORDER_DATA;
        Json::Value parsed;
        return reply.code != 0
               || (readsErrorOfSuccess && reply.text && JsonFromText(reply.text->c_str(), &parsed) && ErrorOf(parsed));
    }

    // On the window thread.
    void Exchange(int round)
    {
        if (GetParam() == CMD_TYPE_RECORDER_DATA)
            ComboBox_SetCurSel(FindDescendant(form.window, WC_COMBOBOX), round % 10);
        PostSend();
        PumpUntil([&] { return network.Count() > round; });

        const vorlink::Reply reply = replies.From(vorlink::SimulatedReply(network.Last()).text.value());
        SCOPED_TRACE(testing::Message() << "code " << reply.code << ", " << testing::PrintToString(reply.text));
        g_told = {};
        vorlink::Answer(round, reply);
        vorlink::WaitUntilIdle();
        PumpUntil([&] { return form.IsEnabled(form.SendButton()); });

        if (!IsFailure(reply))
            return;
        EXPECT_EQ(std::ranges::count(g_told.errors, 0), 0);
        if (GetParam() == CMD_TYPE_TEXT)
            EXPECT_NE(StatusOfTopRow(FindDescendant(form.window, WC_LISTVIEW)), succeeded);
        else
            EXPECT_EQ(g_told.tips, std::ssize(g_told.errors));
    }

    static void PumpUntil(const auto& done)
    {
        for (MSG queued; !done() && GetMessage(&queued, nullptr, 0, 0);)
            DispatchMessage(&queued);
    }

    DamagedReplies replies{static_cast<unsigned>(GetParam())};
    const std::wstring succeeded = Say(Text::StatusSucceeded);
};

using RollCallReader = EveryTypeTest;
} // namespace

TEST_P(ReplyReaders, SurviveDamagedRepliesAndNeverCallAFailureASuccess)
{
    OpenReadyToSend(GetParam());
    ASSERT_TRUE(ReplaceImport(module.handle, "CreateDialogParamW", reinterpret_cast<void*>(RefuseTip)));
    ASSERT_TRUE(ReplaceImport(module.handle, "_Z15IDIRErrorStringi", reinterpret_cast<void*>(NoteError)));
    ui::Act([this] { ShowWindow(host.window, SW_HIDE); });

    for (int round = 0; round < kReplies && !HasFailure(); ++round)
        ui::Run([&] { Exchange(round); });
    EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
}

// The first stands for all the dialogs that leave their replies to the base.
INSTANTIATE_TEST_SUITE_P(Type, ReplyReaders,
                         testing::Values(CMD_TYPE_VEHICLE_CONTROL, CMD_TYPE_TEXT, CMD_TYPE_QUESTION, CMD_TYPE_CIRCLE,
                                         CMD_TYPE_MEDIA_SEARCH, CMD_TYPE_RECORDER_DATA));

TEST_F(RollCallReader, SurvivesDamagedRepliesAndNeverCallsAFailureASuccess)
{
    std::optional<int> reported;
    const CallNameResultCallback record = [](int code, const char*, void* param) {
        *static_cast<std::optional<int>*>(param) = code;
    };
    ui::Run([&] {
        module.Msg(CP808_MSG_SET_CALLNAME_CB, reinterpret_cast<WPARAM>(record), reinterpret_cast<LPARAM>(&reported));
    });

    DamagedReplies replies(8201);
    for (int round = 0; round < kReplies; ++round)
    {
        ui::Run([&] { module.CallName("013800000001"); });
        const vorlink::Reply reply = replies.From(R"({"Error":3,"Text":"offline"})");
        reported.reset();
        vorlink::Answer(round, reply);
        vorlink::WaitUntilIdle();
        ASSERT_TRUE(reported);
        ASSERT_EQ(*reported == 0, reply.code == 0) << testing::PrintToString(reply.text);
    }
}
