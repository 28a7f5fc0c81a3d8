#include "resources/MessagesIds.h"
#include "support/CommandWindowTest.h"

using InformationService = CommandWindowTest;
using PassThrough = CommandWindowTest;

TEST_F(InformationService, StartsOnTypeZeroAndNeedsAType)
{
    Open(CMD_TYPE_INFO_SERVICE);
    ExpectSends(0x8304, R"({"INTY":0,"TextInfo":""})");
    form.Type(IDC_SERVICE_TYPE, L"");
    ExpectRefused(Say(Text::InformationType) + Say(Text::MustNotBeEmpty));

    form.Type(IDC_SERVICE_TYPE, L"2569").Type(IDC_SERVICE_CONTENT, std::wstring(128, L'x'));
    EXPECT_EQ(TakeBalloons(), std::vector{RangeBalloon(IDC_SERVICE_TYPE, L"0~255")});
    ExpectSends(0x8304, R"({"INTY":256,"TextInfo":")" + std::string(127, 'x') + R"("})");
}

TEST_F(InformationService, EnterStartsANewLine)
{
    Open(CMD_TYPE_INFO_SERVICE);
    form.Type(IDC_SERVICE_CONTENT, L"Fog");
    ui::PressKey(VK_RETURN);
    ui::PressKey('A');
    form.Send();
    EXPECT_EQ(network.LastBody(), R"({"INTY":0,"TextInfo":"Fog\r\na"})"
                                  "\n");
    EXPECT_EQ(form.EnabledInputs(), std::vector<int>{});
}

TEST_F(PassThrough, StartsWithoutATypeAndNeedsOne)
{
    Open(CMD_TYPE_PASS_THROUGH);
    ExpectRefused(Say(Text::PassThroughType) + Say(Text::MustNotBeEmpty));

    form.Type(IDC_PASS_TYPE, L"2569").Paste(IDC_PASS_CONTENT, std::wstring(1025, L'x'));
    EXPECT_EQ(TakeBalloons(), std::vector{RangeBalloon(IDC_PASS_TYPE, L"0~255")});
    ExpectSends(0x8900, R"({"CMC":")" + std::string(1024, 'x') + R"(","CMT":256})");

    form.Send();
    EXPECT_EQ(form.EnabledInputs(), std::vector<int>{});
}
