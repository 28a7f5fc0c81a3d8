#pragma once

#include "dialogs/form/FormDlg.h"

// The command words of the terminal control message.
enum ControlWord
{
    kWordUpgrade = 1,
    kWordSwitchServer = 2,
    kWordPowerOff = 3,
    kWordReset = 4,
    kWordFactoryReset = 5,
    kWordCloseDataLink = 6,
    kWordCloseWireless = 7,
};

// What the three forms that send the terminal control message share.
class CTerminalControlDlg : public CFormDlg
{
public:
    // Always sent as a text, a number too.
    struct Parameter
    {
        const char* key;
        TextField field;
    };

protected:
    CTerminalControlDlg();

    // The parameters reach the terminal as one text, with semicolons between them. Shows a tip and moves the focus.
    bool RequireNoSemicolon(const TextField& field);
    Json::Value BodyOf(int word, std::span<const Parameter> parameters = {}) const;
};
