#pragma once

#include "support/CommandWindowTest.h"
#include "support/TreeDriver.h"

constexpr UINT kBox = TVHT_ONITEMSTATEICON;
constexpr UINT kLabel = TVHT_ONITEMLABEL;
constexpr UINT kExpander = TVHT_ONITEMBUTTON;

class DeviceTreeFixture : public CommandWindowTest
{
protected:
    void OpenSingle(int vehicleId = 1) { Open(CMD_TYPE_VEHICLE_CONTROL, vehicleId); }
    void OpenMulti() { Open(CMD_TYPE_TEXT); }

    TreeDriver Tree() const { return TreeDriver(host.Tree()); }

    // The terminal that the form's command goes to.
    std::string Addressee()
    {
        form.Send();
        const std::string idno = network.Last().devIdno;
        network.Succeed();
        EXPECT_EQ(CloseTip(), Say(Text::CommandSucceeded));
        return idno;
    }
};
