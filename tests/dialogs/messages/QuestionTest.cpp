#include "resources/MessagesIds.h"
#include "support/CommandWindowTest.h"

namespace
{
class Question : public CommandWindowTest
{
protected:
    void SetUp() override
    {
        CommandWindowTest::SetUp();
        Open(CMD_TYPE_QUESTION);
    }

    // What the form shows as chosen behind the success tip.
    std::wstring ChosenAfter(const std::optional<std::string>& reply)
    {
        form.Send();
        network.Answer(0, reply);
        std::wstring chosen = form.TextOf(IDC_QUESTION_CHOSEN);
        EXPECT_EQ(CloseTip(), Say(Text::CommandSucceeded));
        return chosen;
    }
};
} // namespace

TEST_F(Question, MayBeEmptyAndHasThreeFlags)
{
    ExpectSends(0x8302, R"({"Flag":0,"QS":""})");
    for (const auto& [box, flags] :
         {std::pair{IDC_QUESTION_URGENT, "1"}, {IDC_QUESTION_READ_ALOUD, "9"}, {IDC_QUESTION_ON_AD_SCREEN, "25"}})
    {
        form.Tick(box);
        ExpectSends(0x8302, std::string(R"({"Flag":)") + flags + R"(,"QS":""})");
    }
}

TEST_F(Question, IdsSkipEmptyAnswersButTheKeysOfTheStoreDoNot)
{
    Open(CMD_TYPE_QUESTION, 0);
    form.Type(IDC_QUESTION_ANSWER1, L"Yes");
    ExpectRefused(Say(Text::NoTerminalChecked));
    EXPECT_EQ(haldricu::SettingWrites(), std::vector<haldricu::SettingWrite>{}) << "no question went out";

    Open(CMD_TYPE_QUESTION);
    form.Type(IDC_QUESTION_TEXT, L"Free?").Type(IDC_QUESTION_ANSWER2, L"Yes").Type(IDC_QUESTION_ANSWER4, L"No").Send();
    EXPECT_EQ(network.LastBody(), R"({"ANSL":[{"ASR":0,"TEXT":"Yes"},{"ASR":1,"TEXT":"No"}],"Flag":0,"QS":"Free?"})"
                                  "\n");
    EXPECT_EQ(haldricu::SettingWrites(),
              (std::vector<haldricu::SettingWrite>{{148, 0, L""}, {148, 1, L"Yes"}, {148, 2, L""}, {148, 3, L"No"}}));
    EXPECT_EQ(form.EnabledInputs(), std::vector<int>{});
}

TEST_F(Question, ShowsAnAnswerOnlyWhenTheReplyNamesOne)
{
    form.Type(IDC_QUESTION_ANSWER1, L"Yes").Type(IDC_QUESTION_ANSWER3, L"No");
    const std::pair<std::optional<std::string>, const wchar_t*> replies[]{
        {R"({"ASR":0})", L"Yes"},
        {R"({"ASR":2})", L""},
        {R"({"ASR":"1"})", L"No"},
        {R"({"ASR":-1})", L""},
        {R"({"ASR":[0]})", L""},
        {"{}", L""},
        {"[0]", L""},
        {"{", L""},
        {std::nullopt, L""},
    };
    for (const auto& [reply, chosen] : replies)
        EXPECT_EQ(ChosenAfter(reply), chosen) << reply.value_or("no text");
}

TEST_F(Question, ForgetsTheAnswersOfTheOneBefore)
{
    form.Type(IDC_QUESTION_ANSWER1, L"Yes").Type(IDC_QUESTION_ANSWER2, L"No");
    EXPECT_EQ(ChosenAfter(R"({"ASR":1})"), L"No");
    form.Type(IDC_QUESTION_ANSWER2, L"");
    EXPECT_EQ(ChosenAfter(R"({"ASR":1})"), L"");
}

TEST_F(Question, AFailureShowsItsErrorAndNoAnswer)
{
    form.Type(IDC_QUESTION_ANSWER1, L"Yes");
    for (const auto& [reply, error] : {std::pair{R"({"ASR":0,"Error":3})", 3}, {R"({"ASR":0})", 5}})
    {
        form.Send();
        network.Answer(5, reply);
        EXPECT_EQ(CloseTip(), ErrorText(error));
        EXPECT_EQ(form.TextOf(IDC_QUESTION_CHOSEN), L"");
        EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
    }
}
