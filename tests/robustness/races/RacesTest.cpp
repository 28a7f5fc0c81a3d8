#include "support/EveryTypeTest.h"

#include <random>

using Races = EveryTypeTest;

namespace
{
void Dawdle(std::mt19937& random)
{
    for (auto turns = random() % 64; turns > 0; --turns)
        SwitchToThread();
}
} // namespace

TEST_F(Races, RepliesFromTheLibrarysThreadMeetAThousandClosings)
{
    // Both channels, with a tip and with a row, and forms that can be sent as they open.
    constexpr int kTypes[]{CMD_TYPE_VEHICLE_CONTROL, CMD_TYPE_TEXT, CMD_TYPE_CHECK_POST, CMD_TYPE_PLATFORM_MSG};
    std::mt19937 random(808);

    for (int round = 0; round < 1000 && !HasFailure(); ++round)
    {
        Open(kTypes[round % std::size(kTypes)]);
        PostSend();
        ASSERT_TRUE(ui::WaitUntil([&] { return network.Count() == round + 1; }));

        const vorlink::Reply reply{random() % 2 ? 0 : 3, R"({"Error":3})"};
        if (random() % 2)
        {
            // The reply heads for a window whose thread is about to destroy it.
            ui::Run([&] {
                vorlink::Answer(round, reply);
                Dawdle(random);
                host.DestroyFrame();
            });
        }
        else
        {
            // The window's thread is free, and may get as far as the tip.
            vorlink::Answer(round, reply);
            Dawdle(random);
            host.DestroyFrame();
        }
        ui::Settle();
        ASSERT_EQ(TopModal(), nullptr) << "round " << round;
    }
}
