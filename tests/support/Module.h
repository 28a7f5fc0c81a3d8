#pragma once

#include "common/Text.h"
#include "host/Exports.h"

#include <string>

// Tamsorin.dll as a host has it: loaded by name, and reached through its exports. Call them on the window thread.
class Module
{
public:
    // With the installation's language file of that name.
    void Load(const std::wstring& language = L"en");
    void Unload();

    HMODULE handle = nullptr;
    decltype(&Dll_SetLangPath) SetLangPath = nullptr;
    decltype(&Dll_CreateWindow) CreateFrame = nullptr;
    decltype(&Dll_DestroyWindow) DestroyFrame = nullptr;
    decltype(&Dll_MoveWindow) MoveFrame = nullptr;
    decltype(&Dll_GetWindowWidth) GetWindowWidth = nullptr;
    decltype(&Dll_GetWindowHeight) GetWindowHeight = nullptr;
    decltype(&Dll_SetCTreeCtrl) SetCTreeCtrl = nullptr;
    decltype(&CP808_Msg) Msg = nullptr;
    decltype(&DLL808_CallName) CallName = nullptr;
};

// A path below the folder that the test program and the DLLs are in.
std::wstring InstalledPath(const std::wstring& relative);
std::wstring LanguagePath(const std::wstring& language);

// The English text of a number, and of an error code.
std::wstring Say(Text text);
std::wstring ErrorText(int code);
