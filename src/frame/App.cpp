#include "channel/CallNameCmd.h"
#include "classlib/WinApp.h"
#include "common/Language.h"

namespace
{
class CKelvarin_808App : public CWinApp
{
    void ExitInstance() override
    {
        CLanguage::Release();
        // Here and not in a destructor: until it is closed, the roll call may use any other global.
        ExitCallNameCmd();
    }
};

CKelvarin_808App theApp;
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*)
{
    return theApp.OnDllMain(reason);
}
