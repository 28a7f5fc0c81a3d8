#include "resources/ControlIds.h"
#include "support/CommandWindowTest.h"

using PhoneCallback = CommandWindowTest;
using VehicleControl = CommandWindowTest;

TEST_F(PhoneCallback, SendsTheKindOfCallAndUpToTwentyDigits)
{
    Open(CMD_TYPE_CALL_PHONE);
    ExpectRefused(Say(Text::PhoneNumber) + Say(Text::MustNotBeEmpty));

    form.Type(IDC_CALL_PHONE, L"0755-1234");
    ExpectSends(0x8400, R"({"Flag":0,"PHONE":"07551234"})");

    form.Choose(IDC_CALL_KIND, L"Listen in").Type(IDC_CALL_PHONE, L"1234567890123456789012");
    ExpectSends(0x8400, R"({"Flag":1,"PHONE":"12345678901234567890"})");
}

// The wording is spelt out: with the two texts swapped, an operator would do the opposite of what was meant.
TEST_F(VehicleControl, UnlocksAtFirstAndLocksWhenAsked)
{
    Open(CMD_TYPE_VEHICLE_CONTROL);
    EXPECT_EQ(form.TextOf(IDC_CAR_FLAG_LABEL), Say(Text::ControlFlag));
    EXPECT_EQ(form.TextOf(IDC_CAR_FLAG), L"Unlock the doors");
    ExpectSends(0x8500, R"({"CTLA":0})");

    form.Choose(IDC_CAR_FLAG, L"Lock the doors");
    ExpectSends(0x8500, R"({"CTLA":1})");
}
