#pragma once

#include "resources/CommonIds.h"
#include "support/Driver.h"
#include "support/HostWindow.h"

#include "haldricu/Control.h"
#include "vorlink/Control.h"

#include <gtest/gtest.h>

// The far end of the wire. Nothing is answered until the test says so.
class Network
{
public:
    int Count() const { return vorlink::RequestCount(); }
    vorlink::Request Last() const;
    std::string LastBody() const { return Last().body; }
    // The message id in the last header.
    int LastCommand() const;

    // Answers the last request and waits for the windows to have dealt with it.
    void Answer(int code, const std::optional<std::string>& text = std::nullopt) const;
    void Succeed() const { Answer(0, R"({"Error":0})"); }
};

// The DLL, freshly loaded, in a host with this fleet:
//
//     North depot:  1 "Bus 12" 013800000001    2 "Bus 15" 013800000002
//     South depot:  3 "Van 7"  013800000003    4 "Van 9"  013800000004 (offline)
//
// A test fails when it leaves a modal window open, or the module has broken a rule of either host library.
class CommandWindowTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static void UseFleet(const std::string& json);

    // With vehicle 1 ticked, unless told otherwise.
    void Open(int type, int vehicleId = 1);
    // A real click on the check box of the first row with this text.
    void ClickTreeBox(const std::wstring& row) const;

    // Sends, checks the request, answers it with success and checks the tip.
    void ExpectSends(int command, const std::string& body);
    // Sends, and checks that the tip comes instead of a request.
    void ExpectRefused(const std::wstring& tip);

    Module module;
    HostWindow host{module};
    DialogDriver form;
    Network network;
};
