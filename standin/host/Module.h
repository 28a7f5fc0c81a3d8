#pragma once

#include "classlib/String.h"
#include "classlib/Win32.h"
#include "host/Exports.h"

#include <memory>

// Why the host cannot start, in words for its user.
struct StartFailure
{
    CString message;
};

// Tamsorin.dll, for as long as this object lives. Throws a StartFailure.
class CModule : CNonCopyable
{
    using Library = std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)>;

    static Library Load();
    void* Find(const char* name) const;

    template <class Function>
    Function* Export(const char* name) const
    {
        return reinterpret_cast<Function*>(Find(name));
    }

    const Library m_library = Load();

public:
    // Gives the module the language file that goes with the host's own texts.
    CModule();

#define MODULE_EXPORT(name) decltype(::name)* const name = Export<decltype(::name)>(#name)
    MODULE_EXPORT(Dll_SetLangPath);
    MODULE_EXPORT(Dll_CreateWindow);
    MODULE_EXPORT(Dll_DestroyWindow);
    MODULE_EXPORT(Dll_MoveWindow);
    MODULE_EXPORT(Dll_GetWindowWidth);
    MODULE_EXPORT(Dll_GetWindowHeight);
    MODULE_EXPORT(CP808_Msg);
    MODULE_EXPORT(DLL808_CallName);
#undef MODULE_EXPORT

    void Tell(int code, const void* data) const
    {
        CP808_Msg(code, 0, reinterpret_cast<LPARAM>(data));
    }
};
