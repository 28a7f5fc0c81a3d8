#include "haldricu/Control.h"
#include "host/Vorlink.h"
#include "vorlink/Control.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <future>
#include <sstream>

namespace
{
VorlinkHandle StartCommand(NormalCmdCallbackProc callback, void* user)
{
    VorlinkHandle handle = 0;
    VORLINK_MNOpenNormalCmd(&handle, "1", R"({"Command":33281})", "");
    VORLINK_MNSetNormalCmdCB(handle, user, callback);
    VORLINK_MNStartNormalCmd(handle);
    return handle;
}

void WINAPI CountReply(int, const char*, void* count)
{
    ++*static_cast<int*>(count);
}

int WINAPI KeepMessage(MCResultMessage* message, void* kept)
{
    *static_cast<MCResultMessage**>(kept) = message;
    return 0;
}

Json::Value Ask(int command, const std::string& body)
{
    const std::string header = "{\"Command\":" + std::to_string(command) + "}";
    Json::Value reply;
    std::istringstream(vorlink::SimulatedReply({.devIdno = "1", .header = header, .body = body}).text.value()) >> reply;
    return reply;
}

class Network : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(haldricu::LoadFleet(R"({"vehicles": [{"id": 1, "name": "a", "idno": "1"},
                                                       {"id": 2, "name": "b", "idno": "2", "online": false},
                                                       {"id": 3, "name": "c", "idno": "3", "weakSignal": true}]})"),
                  "");
        vorlink::Reset(vorlink::Mode::Immediate);
    }

    VorlinkHandle SendAlarm(const std::string& idno = "1")
    {
        AlarmHandleRecord record{};
        idno.copy(record.param1, sizeof record.param1);
        VorlinkHandle handle = 0;
        VORLINK_MCSetDevHandleAlarm(&record, &message, KeepMessage, &handle);
        vorlink::WaitUntilIdle();
        return handle;
    }

    int replies = 0;
    MCResultMessage* message = nullptr;
};
} // namespace

TEST_F(Network, TheAccountCatchesEachBreach)
{
    // A step is a call: Stop, Close, release the Handle, release the Message, or use one that is unknown.
    const std::pair<std::string, std::string> cases[] = {
        {"SCHM", ""},
        {"SHM", "still open"},
        {"SCM", "still open"},
        {"CHM", "without Stop"},
        {"SCCHM", "Close of the closed"},
        {"SCHHM", "ReleaseHandle of the closed"},
        {"SCH", "not released"},
        {"SCHMM", "released twice"},
        {"SCHMh", "unknown"},
        {"SCHMm", "not ours"},
        {"xSCHM", "other channel"},
    };
    for (const auto& [steps, complaint] : cases)
    {
        SCOPED_TRACE(steps);
        vorlink::Reset(vorlink::Mode::Immediate);
        const VorlinkHandle command = StartCommand(CountReply, &replies);
        const VorlinkHandle alarm = SendAlarm();
        MCResultMessage foreign{};
        for (const char step : steps)
        {
            switch (step)
            {
            case 'S': VORLINK_MNStopNormalCmd(command); break;
            case 'C': VORLINK_MNCloseNormalCmd(command); break;
            case 'H': VORLINK_MCReleaseHandle(alarm); break;
            case 'M': VORLINK_MCReleaseMsg(message); break;
            case 'h': VORLINK_MNStopNormalCmd(0); break;
            case 'm': VORLINK_MCReleaseMsg(&foreign); break;
            case 'x': VORLINK_MCReleaseHandle(command); break;
            }
        }
        const std::vector<std::string> complaints = vorlink::Complaints();
        ASSERT_EQ(complaints.size(), complaint.empty() ? 0u : 1u);
        EXPECT_TRUE(complaint.empty() || complaints[0].find(complaint) != std::string::npos) << complaints[0];
    }
}

TEST_F(Network, ACommandIsAnsweredOnceAndNotAfterStopButARecordEvenAfterRelease)
{
    vorlink::Reset(vorlink::Mode::Held);
    StartCommand(CountReply, &replies);
    VORLINK_MNStopNormalCmd(StartCommand(CountReply, &replies));
    VORLINK_MCReleaseHandle(SendAlarm());
    for (const int serial : {0, 0, 1, 2})
        vorlink::Answer(serial, {.code = 7});
    vorlink::WaitUntilIdle();

    EXPECT_EQ(replies, 1);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->result, 7);
}

TEST_F(Network, StopWaitsForTheCallbackThatIsRunning)
{
    struct Gate
    {
        std::promise<void> entered, open;
    } gate;
    const auto block = [](int, const char*, void* user) WINAPI {
        static_cast<Gate*>(user)->entered.set_value();
        static_cast<Gate*>(user)->open.get_future().wait();
    };
    const VorlinkHandle handle = StartCommand(block, &gate);
    gate.entered.get_future().wait();

    const std::future<int> stop = std::async(std::launch::async, VORLINK_MNStopNormalCmd, handle);
    EXPECT_EQ(stop.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    gate.open.set_value();
    stop.wait();
}

TEST_F(Network, AnOfflineTerminalAlwaysFailsAndAWeakSignalOnTheFirstTry)
{
    const std::pair<const char*, int> tries[] = {{"1", 0}, {"2", 3}, {"2", 3}, {"3", 110}, {"1", 0}, {"3", 0}, {"", 0}};
    for (const auto& [idno, result] : tries)
    {
        SendAlarm(idno);
        EXPECT_EQ(message->result, result) << idno;
    }

    const vorlink::Reply offline = vorlink::SimulatedReply({.devIdno = "2"});
    EXPECT_NE(offline.code, 0);
    EXPECT_EQ(offline.text, R"({"Error":3})");
}

TEST_F(Network, TerminalsAnswerWhatWasAsked)
{
    EXPECT_EQ(Ask(0x8302, R"({"ANSL":[{"ASR":0},{"ASR":1}]})")["ASR"], 1);
    EXPECT_EQ(Ask(0x8302, R"({"ANSL":7,)")["Error"], haldricu::kMalformed);

    const Json::Value found = Ask(0x8802, R"({"CHID":3,"METY":2,"EVCO":1,"BTM":"240228220000","ETM":"240301020000"})");
    EXPECT_FALSE(found["Item"].empty());
    for (const Json::Value& item : found["Item"])
    {
        EXPECT_EQ(std::tuple(item["CHID"], item["METY"], item["EVCO"]), std::tuple(3, 2, 1));
        EXPECT_GE(item["DTM"].asString(), "2024-02-28 22:00:00");
        EXPECT_LE(item["DTM"].asString(), "2024-03-01 02:00:00");
    }
    EXPECT_TRUE(Ask(0x8802, R"({"BTM":"240302000000","ETM":"240301000000"})")["Item"].empty());

    const std::pair<int, const char*> blocks[] = {{1, "GCP"}, {2, "DTM"},  {3, "MILE"}, {4, "FEA"},  {5, "Item"},
                                                  {6, "VIN"}, {7, "Item"}, {8, "MILE"}, {9, "Item"}, {17, "Item"}};
    for (const auto& [word, member] : blocks)
        EXPECT_FALSE(Ask(0x8700, "{\"CDID\":" + std::to_string(word) + "}")[member].empty()) << word;
}
