#include "resources/RecorderIds.h"
#include "support/CommandWindowTest.h"

namespace
{
class GatherRecord : public CommandWindowTest
{
protected:
    void SetUp() override
    {
        CommandWindowTest::SetUp();
        Open(CMD_TYPE_RECORDER_DATA);
    }

    std::wstring Collect(Text block, const std::string& reply)
    {
        form.Choose(IDC_REC_BLOCK, Say(block)).Send();
        network.Answer(0, reply);
        EXPECT_EQ(CloseTip(), Say(Text::DataReceived));
        return form.TextOf(IDC_REC_OUTPUT);
    }
};
} // namespace

TEST_F(GatherRecord, AsksForEachBlockAndShowsItInItsLayout)
{
    // One reply for all, so that a layout which reads another block's member shows.
    const std::string reply = R"({"Error":0,"GDI":"17","DTM":"T0","MILE":12345,"FEA":3600,)"
                              R"("CARID":"粤B1","SORT":"大型","VIN":"V","Item":[)"
                              R"({"DTM":"T1","SPD":60,"SIN":0,"BTM":"B1","ETM":"E1"},)"
                              R"({"DTM":"T2","SPD":9,"SIN":128,"BTM":"B2","ETM":"E2"}],)"
                              "\"GCP\":\"\xD6\xD0\"}";
    const wchar_t* const mileage = L"Time:T0\r\nDistance driven:1234.5 km\r\n";
    const wchar_t* const speeds = L"Time:T1\r\nSpeed:60 km\\h \r\nTime:T2\r\nSpeed:9 km\\h \r\n";
    const std::tuple<Text, int, const wchar_t*> cases[]{
        {Text::CollectDriver, 1, L"Driver code:17\r\nLicence number:中\r\n"},
        {Text::CollectClock, 2, L"Time:T0\r\n"},
        {Text::CollectMileage360Hours, 3, mileage},
        {Text::CollectCoefficient, 4, L"Pulse coefficient:3600\r\n"},
        {Text::CollectSpeeds360Hours, 5, speeds},
        {Text::CollectVehicle, 6, L"Plate number:粤B1\r\nPlate class:大型\r\nVIN:V\r\n"},
        {Text::CollectAccidentData, 7,
         L"Time:T0\r\nStatus signals:0\t\t\tSpeed:60 km\\h \r\nStatus signals:128\t\t\tSpeed:9 km\\h \r\n"},
        {Text::CollectMileage2Days, 8, mileage},
        {Text::CollectSpeeds2Days, 9, speeds},
        {Text::CollectOvertimeDriving, 17,
         L"Driver:17\r\nStart time:B1\t\tEnd time:E1\r\nStart time:B2\t\tEnd time:E2\r\n"},
    };
    for (const auto& [block, word, shown] : cases)
    {
        EXPECT_EQ(Collect(block, reply), shown);
        EXPECT_EQ(network.LastCommand(), 0x8700);
        EXPECT_EQ(network.LastBody(), R"({"CDID":)" + std::to_string(word) + "}\n");
    }
}

TEST_F(GatherRecord, ShowsAReplyOfAnyShapeAsFarAsItCan)
{
    const std::tuple<Text, std::string, std::wstring> cases[]{
        {Text::CollectSpeeds2Days, R"({"Item":[7,{"DTM":[],"SPD":"5"}]})",
         L"Time:\r\nSpeed:0 km\\h \r\nTime:\r\nSpeed:5 km\\h \r\n"},
        {Text::CollectSpeeds2Days, R"({"Item":{"SPD":5}})", L""},
        {Text::CollectOvertimeDriving, R"({"GDI":17})", L"Driver:\r\n"},
        {Text::CollectDriver, "[1]", L"Driver code:0\r\nLicence number:\r\n"},
        {Text::CollectVehicle, R"({"VIN":")" + std::string(300, 'V') + R"("})",
         L"Plate number:\r\nPlate class:\r\nVIN:" + std::wstring(258, L'V') + L"\r\n"},
    };
    for (const auto& [block, reply, shown] : cases)
        EXPECT_EQ(Collect(block, reply), shown) << reply;
}

TEST_F(GatherRecord, AFailureIsToldAndLeavesTheLastDataOnShow)
{
    const std::wstring shown = Collect(Text::CollectClock, R"({"DTM":"T0"})");

    struct Failure
    {
        int code;
        std::optional<std::string> reply;
        std::optional<int> told;
    };
    const Failure failures[]{
        {0, R"({"Error":3,"DTM":"T1"})", 3}, {0, "{", std::nullopt},
        {110, R"({"Error":3})", 110},        {5, R"({"Error":3})", 3},
        {5, R"({"DTM":"T1"})", 5},           {5, std::nullopt, std::nullopt},
    };
    for (const auto& [code, reply, told] : failures)
    {
        SCOPED_TRACE(reply.value_or("no reply"));
        EXPECT_EQ(form.Send().EnabledInputs(), std::vector<int>{});
        network.Answer(code, reply);
        if (told)
        {
            EXPECT_EQ(CloseTip(), ErrorText(*told));
        }
        EXPECT_EQ(form.TextOf(IDC_REC_OUTPUT), shown);
        EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
    }
}
