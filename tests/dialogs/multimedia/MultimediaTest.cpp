#include "resources/MultimediaIds.h"
#include "support/CommandWindowTest.h"

#include <regex>

namespace
{
constexpr SYSTEMTIME kMorning{2026, 1, 0, 2, 8, 5, 9};
constexpr SYSTEMTIME kSecondLater{2026, 1, 0, 2, 8, 5, 10};
constexpr SYSTEMTIME kEveBefore{2026, 1, 0, 1, 23, 59, 59};

using Balloons = std::vector<Balloon>;
using Rows = std::vector<Texts>;

std::wstring Missing(Text label)
{
    return Say(label) + Say(Text::MustNotBeEmpty);
}

class Multimedia : public CommandWindowTest
{
protected:
    Balloons BalloonsFor(int edit, const std::wstring& text)
    {
        form.Leave();
        TakeBalloons();
        form.Type(edit, text).Leave();
        return TakeBalloons();
    }
};

using CameraShot = Multimedia;
using SoundRecording = Multimedia;
using MediaUpload = Multimedia;
using SingleMediaUpload = Multimedia;

class MediaSearch : public Multimedia
{
protected:
    void Search(int code, const std::optional<std::string>& reply)
    {
        form.Send();
        network.Answer(code, reply);
    }
    Rows Results() const { return form.RowsOf(IDC_MEDIA_SEARCH_RESULTS); }
};

struct ShotField
{
    int edit;
    Text label;
    int min;
    int max;
};

// In the order of the checks.
constexpr ShotField kShotFields[]{
    {IDC_SHOT_CHANNEL, Text::Channel, 1, 255},         {IDC_SHOT_COMMAND, Text::ShotCommand, 0, 65535},
    {IDC_SHOT_INTERVAL, Text::ShotInterval, 0, 65535}, {IDC_SHOT_QUALITY, Text::ImageQuality, 1, 10},
    {IDC_SHOT_BRIGHTNESS, Text::Brightness, 0, 255},   {IDC_SHOT_CONTRAST, Text::Contrast, 0, 127},
    {IDC_SHOT_SATURATION, Text::Saturation, 0, 127},   {IDC_SHOT_CHROMA, Text::Chroma, 0, 255},
};
} // namespace

TEST_F(CameraShot, AsksForItsNumbersInOrderAndSendsEachUnderItsKey)
{
    Open(CMD_TYPE_SNAPSHOT);
    ExpectSends(0x8801, R"({"BRI":0,"CHID":1,"COLOR":0,"CT":0,"HUE":0,"PIC":1,"PIX":1,"SALA":0,"SNBT":0,"SNOR":0})");

    for (const ShotField& field : kShotFields)
        form.Type(field.edit, L"");
    for (int value = 11; const ShotField& field : kShotFields)
    {
        ExpectRefused(Missing(field.label));
        form.Type(field.edit, std::to_wstring(value++));
    }
    form.Choose(IDC_SHOT_SAVE, L"Keep on the terminal").Choose(IDC_SHOT_RESOLUTION, L"704*576");
    ExpectSends(0x8801,
                R"({"BRI":15,"CHID":11,"COLOR":18,"CT":16,"HUE":17,"PIC":14,"PIX":8,"SALA":1,"SNBT":13,"SNOR":12})");
}

TEST_F(CameraShot, EachNumberHasItsRangeAndLength)
{
    Open(CMD_TYPE_SNAPSHOT);
    for (const ShotField& field : kShotFields)
    {
        const std::wstring max = std::to_wstring(field.max);
        const Balloons complaint{RangeBalloon(field.edit, std::to_wstring(field.min) + L"~" + max)};
        EXPECT_EQ(BalloonsFor(field.edit, std::to_wstring(field.max + 1)), complaint);
        EXPECT_EQ(BalloonsFor(field.edit, max + L"9"), Balloons{}) << "the last digit is one too many";
    }
}

TEST_F(SoundRecording, NeedsATimeAndSendsItAsTyped)
{
    Open(CMD_TYPE_SOUND);
    EXPECT_EQ(form.TextOf(IDC_SOUND_COMMAND), L"Stop recording");
    EXPECT_EQ(form.TextOf(IDC_SOUND_SAVE), L"Upload at once");
    ExpectSends(0x8804, R"({"SALA":0,"SOOR":0,"SOTI":0,"VOICE":0})");

    form.Type(IDC_SOUND_TIME, L"");
    ExpectRefused(Missing(Text::RecordingTime));

    EXPECT_EQ(BalloonsFor(IDC_SOUND_TIME, L"700001"), Balloons{RangeBalloon(IDC_SOUND_TIME, L"0~65535")});
    form.Choose(IDC_SOUND_COMMAND, L"Start recording").Choose(IDC_SOUND_RATE, L"32k");
    ExpectSends(0x8804, R"({"SALA":0,"SOOR":1,"SOTI":70000,"VOICE":3})");
}

TEST_F(MediaUpload, ChecksTheChannelAndThenTheOrderOfTheTimes)
{
    Open(CMD_TYPE_MEDIA_UPLOAD);
    form.Type(IDC_MEDIA_UPLOAD_CHANNEL, L"")
        .Pick(IDC_MEDIA_UPLOAD_BEGIN_DATE, IDC_MEDIA_UPLOAD_BEGIN_TIME, kMorning)
        .Pick(IDC_MEDIA_UPLOAD_END_DATE, IDC_MEDIA_UPLOAD_END_TIME, kMorning);
    ExpectRefused(Missing(Text::Channel));
    EXPECT_EQ(BalloonsFor(IDC_MEDIA_UPLOAD_CHANNEL, L"-123"),
              Balloons{RangeBalloon(IDC_MEDIA_UPLOAD_CHANNEL, L"0~255")});
    ExpectRefused(Say(Text::BeginNotBeforeEnd));

    form.Pick(IDC_MEDIA_UPLOAD_END_DATE, IDC_MEDIA_UPLOAD_END_TIME, kSecondLater)
        .Choose(IDC_MEDIA_TYPE, L"Video")
        .Choose(IDC_MEDIA_EVENT, L"Collision or rollover")
        .Choose(IDC_MEDIA_DELETE, L"Delete from the terminal");
    ExpectSends(0x8803, R"({"BTM":"260102080509","CHID":-12,"DELA":1,"ETM":"260102080510","EVCO":3,"METY":2})");
}

TEST_F(SingleMediaUpload, StartsInTheIdAndNeedsOneAboveZero)
{
    Open(CMD_TYPE_SINGLE_MEDIA_UPLOAD);
    EXPECT_TRUE(form.HasFocus(IDC_MEDIA_ID));

    EXPECT_EQ(BalloonsFor(IDC_MEDIA_ID, L""), Balloons{});
    ExpectRefused(Say(Text::RangePrefix) + L">0");
    EXPECT_EQ(BalloonsFor(IDC_MEDIA_ID, L"0"), Balloons{RangeBalloon(IDC_MEDIA_ID, L">0")});
    ExpectRefused(Say(Text::RangePrefix) + L">0");

    form.Type(IDC_MEDIA_ID, L"001");
    ExpectSends(0x8805, R"({"DELA":0,"MDID":1})");
    form.Type(IDC_MEDIA_ID, L"9876543210").Choose(IDC_MEDIA_DELETE, L"Delete from the terminal");
    ExpectSends(0x8805, R"({"DELA":1,"MDID":987654321})");
}

TEST_F(Multimedia, WhatStaysEnabledDuringASend)
{
    const std::pair<int, std::vector<int>> cases[]{
        {CMD_TYPE_SNAPSHOT, {}},
        {CMD_TYPE_SOUND, {IDC_BTN_SEND, IDC_BTN_CANCEL}},
        {CMD_TYPE_MEDIA_UPLOAD, {}},
        {CMD_TYPE_MEDIA_SEARCH, {IDC_MEDIA_SEARCH_RESULTS}},
        {CMD_TYPE_SINGLE_MEDIA_UPLOAD, {IDC_BTN_SEND, IDC_BTN_CANCEL}},
    };
    for (const auto& [type, enabled] : cases)
    {
        Open(type);
        if (type == CMD_TYPE_MEDIA_UPLOAD)
            form.Pick(IDC_MEDIA_UPLOAD_BEGIN_DATE, IDC_MEDIA_UPLOAD_BEGIN_TIME, {2000, 1, 0, 1});
        if (type == CMD_TYPE_SINGLE_MEDIA_UPLOAD)
            form.Type(IDC_MEDIA_ID, L"7");
        EXPECT_EQ(form.Send().EnabledInputs(), enabled) << "type " << type;
    }
}

TEST_F(Multimedia, AReplyAlreadyInTheQueueDoesNotCountForTheRequestThatReplacesItsOwn)
{
    for (const auto& [type, edit] :
         {std::pair{CMD_TYPE_SOUND, IDC_SOUND_TIME}, {CMD_TYPE_SINGLE_MEDIA_UPLOAD, IDC_MEDIA_ID}})
    {
        Open(type);
        form.Type(edit, L"7").Send();
        const int first = network.Count() - 1;
        ui::Act([&] {
            vorlink::Answer(first, {});
            vorlink::WaitUntilIdle();
            SendMessage(form.Control(IDC_BTN_SEND), BM_CLICK, 0, 0);
        });
        ASSERT_EQ(TopModal(), nullptr) << "type " << type;
        EXPECT_FALSE(form.IsEnabled(edit));
        EXPECT_FALSE(vorlink::RequestAt(first).open);
        ASSERT_EQ(network.Count(), first + 2);

        network.Answer(110);
        EXPECT_EQ(CloseTip(), ErrorText(110));
        EXPECT_TRUE(form.IsEnabled(edit));
    }
}

TEST_F(MediaSearch, StartsWithTheRestOfTodayAndTakesTimesInEitherOrder)
{
    Open(CMD_TYPE_MEDIA_SEARCH);
    EXPECT_EQ(form.TextOf(IDC_BTN_GET), Say(Text::Get));
    Search(110, std::nullopt);
    CloseTip();
    EXPECT_EQ(network.LastCommand(), 0x8802);
    const std::regex start(R"(\{"BTM":"\d{12}","CHID":1,"ETM":"\d{6}235959","EVCO":0,"METY":0\}\n)");
    EXPECT_TRUE(std::regex_match(network.LastBody(), start)) << network.LastBody();

    form.Type(IDC_MEDIA_SEARCH_CHANNEL, L"4")
        .Choose(IDC_MEDIA_TYPE, L"Audio")
        .Choose(IDC_MEDIA_EVENT, L"Robbery alarm")
        .Pick(IDC_MEDIA_SEARCH_BEGIN_DATE, IDC_MEDIA_SEARCH_BEGIN_TIME, kMorning)
        .Pick(IDC_MEDIA_SEARCH_END_DATE, IDC_MEDIA_SEARCH_END_TIME, kEveBefore)
        .Send();
    EXPECT_EQ(network.LastBody(), R"({"BTM":"260102080509","CHID":4,"ETM":"260101235959","EVCO":2,"METY":1})"
                                  "\n");
}

TEST_F(MediaSearch, DatesStayWithinWhatTwoDigitsCanSay)
{
    Open(CMD_TYPE_MEDIA_SEARCH);
    // Only the date picker is offered the date that is out of reach.
    const auto pick = [this](int date, int time, const SYSTEMTIME& limit, const SYSTEMTIME& beyond) {
        form.Pick(date, time, limit).Pick(date, date, beyond);
    };
    pick(IDC_MEDIA_SEARCH_BEGIN_DATE, IDC_MEDIA_SEARCH_BEGIN_TIME, {2000, 1, 0, 1}, {1999, 12, 0, 31, 23, 59, 59});
    pick(IDC_MEDIA_SEARCH_END_DATE, IDC_MEDIA_SEARCH_END_TIME, {2099, 12, 0, 31, 23, 59, 59}, {2100, 1, 0, 1});
    form.Send();
    EXPECT_EQ(network.LastBody(), R"({"BTM":"000101000000","CHID":1,"ETM":"991231235959","EVCO":0,"METY":0})"
                                  "\n");
}

TEST_F(MediaSearch, ListsWhatItCanOfEachItemUntilTheNextGet)
{
    Open(CMD_TYPE_MEDIA_SEARCH);
    Search(0, R"({"Error":0,"Item":[{"MDID":7,"CHID":1,"METY":0,"EVCO":2,"DTM":"2026-01-02 08:05:09"},
                                    {"MDID":"8","CHID":2,"METY":3,"EVCO":-1,"DTM":")"
                  + std::string(300, 't') + R"("},
                                    {"MDID":[9],"CHID":1.5,"METY":{},"DTM":5},
                                    42]})");
    EXPECT_EQ(Results(), (Rows{{L"1", L"7", L"1", L"Photo", L"Robbery alarm", L"2026-01-02 08:05:09"},
                               {L"2", L"8", L"2", L"", L"", std::wstring(259, L't')},
                               {L"3", L"0", L"0", L"", L"", L""},
                               {L"4", L"0", L"0", L"", L"", L""}}));
    EXPECT_EQ(CloseTip(), Say(Text::DataReceived));

    form.Type(IDC_MEDIA_SEARCH_CHANNEL, L"");
    ExpectRefused(Missing(Text::Channel));
    EXPECT_EQ(Results(), Rows{});
}

TEST_F(MediaSearch, TellsTheOutcomeOfAReplyThatGivesNoRows)
{
    const struct
    {
        int code;
        std::optional<std::string> reply;
        std::wstring tip;
    } cases[]{
        {0, std::nullopt, Say(Text::DataReceived)},
        {0, "[1]", Say(Text::DataReceived)},
        {0, R"({"Item":{"MDID":7}})", Say(Text::DataReceived)},
        {0, R"({"Error":3,"Item":[{"MDID":7}]})", ErrorText(3)},
        {101, R"({"Error":3})", ErrorText(101)},
        {5, R"({"Error":"3","Item":[{"MDID":7}]})", ErrorText(3)},
        {5, R"({"Error":0})", ErrorText(5)},
        {5, "{", L""},
    };
    Open(CMD_TYPE_MEDIA_SEARCH);
    for (const auto& [code, reply, tip] : cases)
    {
        SCOPED_TRACE(std::to_string(code) + " " + reply.value_or("(no reply)"));
        Search(code, reply);
        EXPECT_EQ(TopModal() ? CloseTip() : L"", tip);
        EXPECT_EQ(Results(), Rows{});
        EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
    }
}
