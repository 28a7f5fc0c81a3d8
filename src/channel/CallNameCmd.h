#pragma once

#include "channel/NormalCmd.h"

#include <string>

// The roll call: asks one terminal for its position, without a window, and reports to the host's callback.
class CCallNameCmd
{
public:
    // What the host is told, at once and on its own thread, of an IDNO that is null or too long for a header.
    static constexpr int kNotSent = -1;

    // Ends the previous roll call without a result.
    void CallName(const char* devIdno);
    void Close();

private:
    static void WINAPI NormalCmdCallback(int nErr, const char* pszJson, void* pUser);
    void OnResult(int nErr, const char* pszJson) const;

    // The library's thread reads it, so it changes only while no command is open.
    std::string m_szDevIdno;
    CNormalCmd m_hNormalCmd;
};

extern CCallNameCmd g_CallNameCmd;

void ExitCallNameCmd();
