#pragma once

#include "channel/BaseDlg.h"

// What the host gets for a command type.
struct CommandWindow
{
    int type;
    WindowPtr<CBaseDlg> (*makeDialog)(int type); // null for an unknown type, which gets the tree alone
    UINT dialogTemplate;
    CSize size{815, 480};
    bool hasTree = true;
};

CommandWindow CommandWindowOf(int type);
