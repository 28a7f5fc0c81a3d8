#include "resources/AlarmsIds.h"
#include "support/CommandWindowTest.h"

#include <utility>

namespace
{
// A record as the other side of the DLL boundary sees it. The offsets are spelt out, so that our structs are checked.
struct Bytes
{
    explicit Bytes(size_t size) : data(size, '\0') {}

    Bytes& Put(size_t offset, std::string_view text)
    {
        data.replace(offset, text.size(), text);
        return *this;
    }
    Bytes& Put(size_t offset, std::uint32_t number) { return Put(offset, {reinterpret_cast<const char*>(&number), 4}); }

    std::string data;
};

constexpr wchar_t kWideCharacter = L'\u4E2D';

// So many of kWideCharacter in code page 936.
std::string DoubleBytes(int characters)
{
    std::string bytes;
    while (characters--)
        bytes += "\xD6\xD0";
    return bytes;
}

using Received = std::vector<HostWindow::Received>;

class MessageCentre : public CommandWindowTest
{
protected:
    void Tell(int code, const void* pointer)
    {
        ui::Run([&] { module.Msg(code, 0, reinterpret_cast<LPARAM>(pointer)); });
    }
    void UseRequest() { Tell(CP808_MSG_SET_PLATFORM_RECORD, request.data.data()); }

    void ExpectSubmits(vorlink::Channel channel, const Bytes& record)
    {
        form.Send();
        EXPECT_EQ(network.Last().channel, channel);
        EXPECT_EQ(network.LastBody(), record.data);
    }
    void ExpectReplies(const Bytes& record) { ExpectSubmits(vorlink::Channel::Platform, record); }

    void Reject()
    {
        network.Answer(3);
        EXPECT_EQ(CloseTip(), ErrorText(3));
    }

    Bytes request{0x1ac};
};

using AlarmHandling = MessageCentre;
using Inspection = MessageCentre;
using PlatformMessage = MessageCentre;

class Supervision : public MessageCentre
{
protected:
    std::wstring ShownInfo()
    {
        UseRequest();
        Open(CMD_TYPE_ALARM_SUPERVISE);
        return form.TextOf(IDC_SUPERVISE_INFO);
    }

    int TopOf(int control) const
    {
        return ui::Call([this, control] {
            RECT rect{};
            GetWindowRect(form.Control(control), &rect);
            MapWindowPoints(HWND_DESKTOP, form.window, reinterpret_cast<POINT*>(&rect), 2);
            return static_cast<int>(rect.top);
        });
    }
};

struct Task
{
    const char* name;
    int type;
    int response; // the edit that the operator writes in, if any
    std::vector<int> enabledWhileWaiting;
    Received beforeTip;
    Received inAll;
};

class RequestCycle : public MessageCentre, public testing::WithParamInterface<Task>
{
protected:
    void OpenAndSend()
    {
        UseRequest();
        Open(GetParam().type);
        if (GetParam().response)
            form.Type(GetParam().response, L"done");
        form.Send();
    }
};

const HostWindow::Received kClose{WM_CLOSE};
const HostWindow::Received kHandled{0x3406, 0, 1};
const HostWindow::Received kAnswered{0x3417, 0, 0, "done"};

const Task kTasks[]{
    {"Alarm", CMD_TYPE_ALARM_DEAL, IDC_ALARM_NOTE, {}, {}, {kHandled, kClose}},
    {"Inspection", CMD_TYPE_CHECK_POST, IDC_INSPECT_ANSWER, {IDC_INSPECT_QUESTION}, {kAnswered}, {kAnswered, kClose}},
    {"Supervision", CMD_TYPE_ALARM_SUPERVISE, 0, {IDC_SUPERVISE_ID, IDC_SUPERVISE_INFO}, {}, {kClose}},
    {"Message", CMD_TYPE_PLATFORM_MSG, 0, {IDC_SUPERVISE_ID, IDC_SUPERVISE_INFO}, {}, {kClose}},
};

void PrintTo(const Task& task, std::ostream* out)
{
    *out << task.name;
}
} // namespace

// The fixture fails each of these if a handle or a message is not given back exactly once.
INSTANTIATE_TEST_SUITE_P(, RequestCycle, testing::ValuesIn(kTasks), testing::PrintToStringParamName());

TEST_P(RequestCycle, AFailureCanBeRetriedAndOnlySuccessReachesTheHost)
{
    OpenAndSend();
    EXPECT_EQ(form.EnabledInputs(), GetParam().enabledWhileWaiting);
    Reject();
    EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
    EXPECT_EQ(host.received, Received{});

    form.Send();
    ASSERT_EQ(network.Count(), 2);
    EXPECT_FALSE(vorlink::RequestAt(0).open);
    EXPECT_EQ(network.LastBody(), vorlink::RequestAt(0).body);

    network.Succeed();
    EXPECT_EQ(host.received, GetParam().beforeTip);
    EXPECT_EQ(CloseTip(), Say(Text::CommandSucceeded));
    EXPECT_EQ(host.received, GetParam().inAll);
}

TEST_P(RequestCycle, TheHostMayDestroyTheFrameInsideItsFirstMessage)
{
    host.onMessage = [this](UINT) { host.DestroyFrame(); };
    OpenAndSend();
    network.Succeed();
    if (GetParam().beforeTip.empty())
        CloseTip();
    EXPECT_EQ(host.received, Received{GetParam().inAll.front()});
}

TEST_P(RequestCycle, AResultIsReleasedWheneverTheWindowGoes)
{
    OpenAndSend();
    host.DestroyFrame();
    network.Succeed();
    EXPECT_EQ(vorlink::Complaints(), std::vector<std::string>{}) << "before the result";

    OpenAndSend();
    ui::Act([this] {
        vorlink::Answer(network.Count() - 1, {});
        vorlink::WaitUntilIdle();
        host.DestroyFrame();
    });
    EXPECT_EQ(vorlink::Complaints(), std::vector<std::string>{}) << "with the result in the queue";
    EXPECT_EQ(host.received, Received{});

    OpenAndSend();
    network.Succeed();
    host.DestroyFrame();
    ui::Settle();
    EXPECT_EQ(vorlink::Complaints(), std::vector<std::string>{}) << "under the tip";
    EXPECT_EQ(host.received, GetParam().beforeTip);
}

TEST_F(MessageCentre, AFailureWithoutACodeGivesTheInputsBack)
{
    Open(CMD_TYPE_PLATFORM_MSG);
    form.Send();
    vorlink::Answer(0, {.nullMessage = true});
    vorlink::WaitUntilIdle();
    ui::Settle();
    EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});

    const auto refuse = +[](const void*, void*, void*, void*) { return 1; };
    ReplaceImport(module.handle, "VORLINK_MCAck809Platform", reinterpret_cast<void*>(refuse));
    form.Send();
    EXPECT_EQ(network.Count(), 1);
    EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
    EXPECT_EQ(host.received, Received{});
}

TEST_F(AlarmHandling, NeedsANoteWithoutABar)
{
    Open(CMD_TYPE_ALARM_DEAL);
    ExpectRefused(Say(Text::AlarmNoteEmpty));
    form.Type(IDC_ALARM_NOTE, L"ok|done");
    ExpectRefused(Say(Text::ResponseHint));
}

TEST_F(AlarmHandling, EnterStartsANewLineAndEscapeDoesNothing)
{
    Open(CMD_TYPE_ALARM_DEAL);
    form.Type(IDC_ALARM_NOTE, L"ok");
    ui::PressKey(VK_RETURN);
    ui::PressKey(VK_ESCAPE);
    EXPECT_EQ(host.received, Received{});
    ExpectSubmits(vorlink::Channel::Alarm, Bytes(464).Put(80, "ok\r\n").Put(336, 1));
}

TEST_F(AlarmHandling, CutsEachTextToItsFieldBetweenCharacters)
{
    Tell(CP808_MSG_SET_ALARM_PARAM1, std::wstring(60, L'a').c_str());
    Tell(CP808_MSG_SET_ALARM_PARAM2, std::wstring(20, kWideCharacter).c_str());
    Open(CMD_TYPE_ALARM_DEAL);
    Bytes record = Bytes(464).Put(0, std::string(39, 'a')).Put(40, DoubleBytes(19)).Put(336, 1);

    form.Paste(IDC_ALARM_NOTE, std::wstring(300, kWideCharacter));
    EXPECT_EQ(form.TextOf(IDC_ALARM_NOTE).size(), 256U);
    ExpectSubmits(vorlink::Channel::Alarm, record.Put(80, DoubleBytes(127)));
    Reject();

    form.Paste(IDC_ALARM_NOTE, L"x" + std::wstring(200, kWideCharacter));
    ExpectSubmits(vorlink::Channel::Alarm, record.Put(80, "x" + DoubleBytes(127)));
}

TEST_F(Supervision, ShowsTheAlarmInPlaceOfTheIdAndRepliesForTheCurrentVehicle)
{
    request.Put(0, "\xE4\xB8\xAD A1").Put(0x98, 2).Put(0x9c, 13).Put(0xa0, 77).Put(0xa4, DoubleBytes(1) + ";b;c;d");
    request.Put(0x1a8, 26 | 12 << 6 | 31 << 10 | 23 << 15 | 59 << 20 | 58U << 26).Put(0x44, 0x04000000);
    EXPECT_EQ(ShownInfo(), L"Plate number: \u4E2D A1\r\n"
                           L"Alarm source: Enterprise platform\r\n"
                           L"Priority: \r\n"
                           L"Alarm type: Driving overtime\r\n"
                           L"Alarm time: 26-12-31 23:59:58\r\n"
                           L"Deadline: 0-00-00 00:00:01\r\n"
                           L"Supervisor: \u4E2D\r\n"
                           L"Phone: b\r\n"
                           L"E-mail: c;d\r\n");
    EXPECT_FALSE(form.IsVisible(IDC_SUPERVISE_ID));

    EXPECT_EQ(form.ItemsOf(IDC_SUPERVISE_RESULT),
              (Texts{L"In progress", L"Handled", L"No action", L"To be handled later"}));
    form.Choose(IDC_SUPERVISE_RESULT, L"No action");
    ExpectReplies(Bytes(596).Put(0, "013800000001").Put(40, 2).Put(556, 2).Put(560, 2));
}

TEST_F(Supervision, NamesCodesAndReadsTextsWithinTheirFields)
{
    const auto with = [](size_t offset, auto value) { return Bytes(0x1ac).Put(offset, value); };
    const std::pair<Bytes, std::wstring> cases[]{
        {with(0x98, 1), L"Alarm source: Vehicle terminal"},
        {with(0x98, 3), L"Alarm source: Government platform"},
        {with(0x98, 4), L"Alarm source: Other"},
        {with(0x9c, 0), L"Alarm type: Other"},
        {with(0x9c, 1), L"Alarm type: Speeding"},
        {with(0x9c, 14), L"Alarm type: Other"},
        {with(0xa4, 0), L"Priority: Urgent"},
        {with(0xa4, 1), L"Priority: Ordinary"},
        {with(0xa4, "a"), L"Supervisor: a\r\nPhone: \r\nE-mail: "},
        {with(0xa4, "a;b"), L"Phone: b\r\nE-mail: "},
        {with(0, std::string(0x1ac, 'x')), L"Plate number: " + std::wstring(0x44, L'x')},
        {with(0, std::string(0x1ac, 'x')), L"Supervisor: " + std::wstring(0x104, L'x')},
    };
    for (const auto& [record, line] : cases)
    {
        request = record;
        const std::wstring info = ShownInfo();
        EXPECT_TRUE(info.find(line + L"\r\n") != std::wstring::npos) << line << " is not in " << info;
    }
}

TEST_F(Supervision, SendsNothingWithoutAnAlarmAndNamesTheAlarmsVehicleWithoutATerminal)
{
    Open(CMD_TYPE_ALARM_SUPERVISE);
    form.Send();
    EXPECT_EQ(network.Count(), 0);
    EXPECT_TRUE(form.IsVisible(IDC_SUPERVISE_ID));
    EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});

    request.Put(0, std::string(50, 'v'));
    UseRequest();
    Open(CMD_TYPE_ALARM_SUPERVISE, 99);
    ExpectReplies(Bytes(596).Put(0, std::string(32, 'v')).Put(556, 2));
}

// The window of a platform message is too short for the rows where the template has them.
TEST_F(Supervision, MovesTheRowsBelowIntoThePlaceOfTheHiddenRow)
{
    Open(CMD_TYPE_ALARM_SUPERVISE); // without an alarm nothing moves
    const int idEdit = TopOf(IDC_SUPERVISE_ID);
    const int infoEdit = TopOf(IDC_SUPERVISE_INFO);
    const int infoLabel = TopOf(IDC_SUPERVISE_INFO_LABEL);
    const int resultLabel = TopOf(IDC_SUPERVISE_RESULT_LABEL);
    const int sendButton = TopOf(IDC_BTN_OK);

    UseRequest();
    Open(CMD_TYPE_ALARM_SUPERVISE);
    EXPECT_EQ(TopOf(IDC_SUPERVISE_INFO), idEdit);
    EXPECT_EQ(TopOf(IDC_SUPERVISE_RESULT), TopOf(IDC_SUPERVISE_RESULT_LABEL));
    EXPECT_EQ(TopOf(IDC_SUPERVISE_RESULT_LABEL), resultLabel - (infoEdit - idEdit));
    EXPECT_EQ(TopOf(IDC_BTN_OK), sendButton);

    Open(CMD_TYPE_PLATFORM_MSG);
    EXPECT_EQ(TopOf(IDC_SUPERVISE_RESULT_LABEL), infoLabel);
    EXPECT_EQ(TopOf(IDC_SUPERVISE_RESULT), infoLabel);
    EXPECT_EQ(TopOf(IDC_BTN_OK), sendButton - (resultLabel - infoLabel));
    EXPECT_EQ(TopOf(IDC_BTN_CANCEL), TopOf(IDC_BTN_OK));
}

TEST_F(PlatformMessage, RepliesToTheHostsMessageOrToOneTyped)
{
    request.Put(0, "Bus").Put(0x98, 5).Put(0xa0, 77);
    UseRequest();
    Open(CMD_TYPE_PLATFORM_MSG, 2);
    EXPECT_EQ(form.TextOf(IDC_SUPERVISE_ID_LABEL), Say(Text::PlatformMessageId));
    EXPECT_FALSE(form.IsVisible(IDC_SUPERVISE_INFO));
    ExpectReplies(Bytes(596).Put(0, "013800000002").Put(40, 77).Put(556, 3));

    Open(CMD_TYPE_PLATFORM_MSG, 99);
    form.Type(IDC_SUPERVISE_ID, L"1x2").Choose(IDC_SUPERVISE_RESULT, Say(Text::ResultHandleLater));
    ExpectReplies(Bytes(596).Put(40, 12).Put(556, 3).Put(560, 3));
}

TEST_F(Inspection, AnswersTheQuestionThatItOpenedWith)
{
    Tell(CP808_MSG_SET_CHECKPOST, Bytes(596).Put(0, "dev").Put(4, "stale").Put(40, 9).Put(44, "1+1?").data.data());
    Open(CMD_TYPE_CHECK_POST);
    Tell(CP808_MSG_SET_CHECKPOST, Bytes(596).Put(0, "next").Put(40, 10).data.data());
    EXPECT_EQ(form.TextOf(IDC_INSPECT_QUESTION), L"Content:1+1?");

    Bytes answer = Bytes(596).Put(0, "dev").Put(40, 9).Put(556, 1);
    ExpectReplies(answer);
    Reject();
    form.Type(IDC_INSPECT_ANSWER, L"2|two");
    ExpectReplies(answer.Put(44, "2|two"));
}

TEST_F(Inspection, FullFieldsNeedNoTerminator)
{
    Tell(CP808_MSG_SET_CHECKPOST, std::string(596, 'q').data());
    request.Put(0x94, 0x102).Put(0x98, 41).Put(0xa4, std::string(0x108, 'o'));
    UseRequest();
    Open(CMD_TYPE_CHECK_POST);
    EXPECT_EQ(form.TextOf(IDC_INSPECT_QUESTION), L"Object type:258\r\nMessage ID:41\r\nObject ID:"
                                                     + std::wstring(0x104, L'o') + L"\r\nContent:"
                                                     + std::wstring(512, L'q'));

    form.Paste(IDC_INSPECT_ANSWER, std::wstring(300, kWideCharacter));
    Bytes answer = Bytes(596).Put(0, std::string(44, 'q')).Put(44, DoubleBytes(256)).Put(556, 1);
    ExpectReplies(answer.Put(564, "\2").Put(565, std::string(14, 'o')));

    network.Succeed();
    CloseTip();
    EXPECT_EQ(host.received, (Received{{0x3417, 0, 0, DoubleBytes(256)}, kClose}));
}
