#include "resources/PositionsIds.h"
#include "support/CommandWindowTest.h"

using PositionTracking = CommandWindowTest;
using PublicKey = CommandWindowTest;

TEST_F(PositionTracking, NeedsTheIntervalThenTheValidity)
{
    Open(CMD_TYPE_TRACKING);
    ExpectRefused(Say(Text::TrackInterval) + Say(Text::MustNotBeEmpty));
    form.Type(IDC_TRACK_INTERVAL, L"0");
    ExpectRefused(Say(Text::TrackValidity) + Say(Text::MustNotBeEmpty));
    form.Type(IDC_TRACK_VALIDITY, L"60");
    ExpectSends(0x8202, R"({"POTR":60,"TIBT":0})");

    form.Send();
    EXPECT_EQ(form.EnabledInputs(), std::vector<int>{});
}

TEST_F(PositionTracking, WarnsOfValuesOutOfRangeAndSendsThem)
{
    Open(CMD_TYPE_TRACKING);
    form.Type(IDC_TRACK_INTERVAL, L"1800").Type(IDC_TRACK_VALIDITY, L"65535").Leave();
    EXPECT_EQ(TakeBalloons(), std::vector<Balloon>{});

    form.Type(IDC_TRACK_INTERVAL, L"18019").Type(IDC_TRACK_VALIDITY, L"655369").Leave();
    EXPECT_EQ(TakeBalloons(),
              (std::vector{RangeBalloon(IDC_TRACK_INTERVAL, L"0~1800"), RangeBalloon(IDC_TRACK_VALIDITY, L"0~65535")}));
    ExpectSends(0x8202, R"({"POTR":65536,"TIBT":1801})");
}

TEST_F(PublicKey, StartsAtZeroAndMissesNBeforeE)
{
    Open(CMD_TYPE_RSA_KEY);
    ExpectSends(0x8A00, R"({"E":0,"N":0})");

    form.Type(IDC_RSA_E, L"").Type(IDC_RSA_N, L"");
    ExpectRefused(L"N " + Say(Text::MustNotBeEmpty));
    form.Type(IDC_RSA_N, L"255");
    ExpectRefused(L"E " + Say(Text::MustNotBeEmpty));
}

TEST_F(PublicKey, HasARangeForNAlone)
{
    Open(CMD_TYPE_RSA_KEY);
    form.Type(IDC_RSA_N, L"2569").Type(IDC_RSA_E, L"9999999999");
    ExpectSends(0x8A00, R"({"E":999999999,"N":256})");
    EXPECT_EQ(TakeBalloons(), std::vector{RangeBalloon(IDC_RSA_N, L"0~255")});

    form.Send();
    EXPECT_EQ(form.EnabledInputs(), std::vector<int>{});
}
