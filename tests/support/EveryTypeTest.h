#pragma once

#include "support/CommandWindowTest.h"

// For tests that go through all the command types and know none of them in particular.
// The fleet has one vehicle, and a shape for each picker.
class EveryTypeTest : public CommandWindowTest
{
protected:
    void SetUp() override;

    static bool PicksAShape(int type) { return type <= CMD_TYPE_ROUTE; }

    // With the task records that some types want, and the form filled in so that it can be sent.
    void OpenReadyToSend(int type);
    // Opens the picker and ticks its first shape, which may open an editor on top.
    void StartPicking();
    // As the button would, but without the mouse and without waiting.
    void PostSend() const;
};
