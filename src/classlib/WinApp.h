#pragma once

#include "classlib/Win32.h"

// The life of a DLL between its static constructors and its static destructors.
class CWinApp : CNonCopyable
{
public:
    virtual ~CWinApp() = default;

    BOOL OnDllMain(DWORD reason)
    {
        if (reason == DLL_PROCESS_ATTACH)
            return InitInstance();
        if (reason == DLL_PROCESS_DETACH)
            ExitInstance();
        return TRUE;
    }

protected:
    // Both run under the loader lock.
    virtual BOOL InitInstance() { return TRUE; }
    virtual void ExitInstance() {}
};
