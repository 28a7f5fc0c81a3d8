#include "Module.h"

#include "Phrase.h"

#include <filesystem>

namespace
{
std::filesystem::path Installed(const wchar_t* name)
{
    return std::filesystem::path(_wpgmptr).replace_filename(name);
}
} // namespace

CModule::CModule()
{
    Dll_SetLangPath(Installed(Phrase{L"Language\\en.ini", L"Language\\zh.ini"}.Text()).c_str());
}

CModule::Library CModule::Load()
{
    constexpr Phrase kCannotLoad{L"%s cannot be loaded (Windows error %lu).", L"无法加载 %s（Windows 错误 %lu）。"};
    const std::filesystem::path path = Installed(L"Tamsorin.dll");
    Library library(LoadLibrary(path.c_str()), FreeLibrary);
    if (!library)
        throw StartFailure{CString::Format(kCannotLoad.Text(), path.c_str(), GetLastError())};
    return library;
}

void* CModule::Find(const char* name) const
{
    constexpr Phrase kNotExported{L"Tamsorin.dll does not export %s.", L"Tamsorin.dll 没有导出 %s。"};
    const FARPROC address = GetProcAddress(m_library.get(), name);
    if (!address)
        throw StartFailure{CString::Format(kNotExported.Text(), CString::FromAnsi(name))};
    return reinterpret_cast<void*>(address);
}
