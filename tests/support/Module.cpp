#include "support/Module.h"

#include "host/Haldricu.h"
#include "support/Spies.h"
#include "support/UiThread.h"

#include <gtest/gtest.h>

namespace
{
template <class Function>
void Find(HMODULE module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    ASSERT_NE(function, nullptr) << name << " is not exported";
}
} // namespace

void Module::Load(const std::wstring& language)
{
    handle = ui::Call([] { return LoadLibrary(L"Tamsorin.dll"); });
    ASSERT_NE(handle, nullptr);
    Find(handle, "Dll_SetLangPath", SetLangPath);
    Find(handle, "Dll_CreateWindow", CreateFrame);
    Find(handle, "Dll_DestroyWindow", DestroyFrame);
    Find(handle, "Dll_MoveWindow", MoveFrame);
    Find(handle, "Dll_GetWindowWidth", GetWindowWidth);
    Find(handle, "Dll_GetWindowHeight", GetWindowHeight);
    Find(handle, "Dll_SetCTreeCtrl", SetCTreeCtrl);
    Find(handle, "CP808_Msg", Msg);
    Find(handle, "DLL808_CallName", CallName);

    WatchDrawnTexts(handle);
    ui::Run([&] { SetLangPath(LanguagePath(language).c_str()); });
}

void Module::Unload()
{
    if (handle)
        ui::Run([this] { FreeLibrary(handle); });
    *this = {};
}

std::wstring InstalledPath(const std::wstring& relative)
{
    std::wstring path(MAX_PATH, L'\0');
    GetModuleFileName(nullptr, path.data(), MAX_PATH);
    return path.substr(0, path.rfind(L'\\') + 1) + relative;
}

std::wstring LanguagePath(const std::wstring& language)
{
    return InstalledPath(L"Language\\" + language + L".ini");
}

std::wstring Say(Text text)
{
    const int number = static_cast<int>(text);
    wchar_t buffer[512]{};
    GetPrivateProfileString(L"STRING", std::to_wstring(number).c_str(), L"", buffer, ARRAYSIZE(buffer),
                            LanguagePath(L"en").c_str());
    EXPECT_STRNE(buffer, L"") << "There is no English text " << number;
    return buffer;
}

std::wstring ErrorText(int code)
{
    return IDIRErrorString(code).GetString();
}
