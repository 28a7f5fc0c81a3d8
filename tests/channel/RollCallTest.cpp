#include "support/CommandWindowTest.h"

namespace
{
using Results = std::vector<std::pair<int, std::string>>;

class RollCall : public CommandWindowTest
{
protected:
    void SetUp() override
    {
        CommandWindowTest::SetUp();
        const CallNameResultCallback record = [](int code, const char* devIdno, void* param) {
            static_cast<Results*>(param)->emplace_back(code, devIdno);
        };
        ui::Run([&] {
            module.Msg(CP808_MSG_SET_CALLNAME_CB, reinterpret_cast<WPARAM>(record), reinterpret_cast<LPARAM>(&results));
        });
    }

    void Call(const char* devIdno)
    {
        EXPECT_EQ(ui::Call([&] { return module.CallName(devIdno); }), 1);
    }

    Results results;
};
} // namespace

TEST_F(RollCall, SendsAPositionQueryWithAnEmptyBody)
{
    Call("013800000002");
    EXPECT_EQ(network.Last().devIdno, "013800000002");
    EXPECT_TRUE(network.Last().header.starts_with(R"({"Command":33281,"DevIDNO":"013800000002","Session":")"));
    EXPECT_TRUE(network.Last().header.ends_with("\"}\n"));
    EXPECT_EQ(network.LastBody(), "");

    module.Unload();
    EXPECT_FALSE(network.Last().open);
    EXPECT_EQ(results, Results{});
}

TEST_F(RollCall, NeverReportsAFailureAsSuccess)
{
    const struct
    {
        int code;
        std::optional<std::string> reply;
        int reported;
    } cases[]{
        {0, R"({"Error":3})", 0},
        {101, R"({"Error":3})", 101},
        {110, {}, 110},
        {5, R"({"Error":3})", 3},
        {5, R"({"Error":"17"})", 17},
        {5, R"({"Error":0})", 5},
        {5, "{}", 5},
        {5, "[3]", 5},
        {5, "no JSON", 5},
        {5, {}, 5},
    };
    for (const auto& [code, reply, reported] : cases)
    {
        Call("013800000001");
        network.Answer(code, reply);
        EXPECT_EQ(std::exchange(results, {}), (Results{{reported, "013800000001"}})) << reply.value_or("no reply");
    }
}

TEST_F(RollCall, ANewOneEndsTheOneBefore)
{
    Call("013800000001");
    Call("013800000002");
    EXPECT_FALSE(vorlink::RequestAt(0).open);
    vorlink::Answer(0, {0});
    network.Answer(110);
    EXPECT_EQ(results, (Results{{110, "013800000002"}}));
}

TEST_F(RollCall, AnIdnoThatCannotBeSentIsReportedAsAFailure)
{
    const std::string tooLongForTheHeader(240, '1'), huge(5000, '1');
    for (const char* devIdno : {static_cast<const char*>(nullptr), tooLongForTheHeader.c_str(), huge.c_str()})
        Call(devIdno);

    EXPECT_EQ(network.Count(), 0);
    ASSERT_EQ(results.size(), 3U);
    for (const auto& [code, devIdno] : results)
        EXPECT_NE(code, 0);
}

TEST_F(RollCall, AResultIsDroppedWithoutACallback)
{
    ui::Run([&] { module.Msg(CP808_MSG_SET_CALLNAME_CB, 0, 0); });
    Call("013800000001");
    network.Succeed();
    EXPECT_EQ(results, Results{});
}
