#include "classlib/String.h"

#include "classlib/Win32.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cwctype>

// Not inline: there GCC 12 misjudges the length of L"" and warns of reading past it.
CString::CString(const wchar_t* text) : m_text(text ? text : L"") {}

CString CString::FromAnsi(std::string_view bytes)
{
    const int size = static_cast<int>(bytes.size());
    CString result;
    result.m_text.resize(MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.data(), size, nullptr, 0));
    MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.data(), size, result.m_text.data(), result.GetLength());
    return result;
}

std::string CString::ToAnsi() const
{
    // A best fit would turn a full-width semicolon into the real separator after a form has checked for one.
    // UTF-8 lacks no character, and refuses the flag.
    CPINFOEXW page{};
    GetCPInfoExW(CP_THREAD_ACP, 0, &page);
    const DWORD flags = page.CodePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;

    const auto convert = [&](char* out, int size) {
        return WideCharToMultiByte(CP_THREAD_ACP, flags, m_text.data(), GetLength(), out, size, nullptr, nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

CString CString::Trimmed() const
{
    std::wstring_view rest = m_text;
    while (!rest.empty() && std::iswspace(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && std::iswspace(rest.back()))
        rest.remove_suffix(1);
    return CString(rest);
}

CString CString::FormatScalars(const wchar_t* format, ...)
{
    // The underscored functions are the system's; in MinGW's own swprintf, %s is a narrow text.
    va_list args;
    va_start(args, format);
    const int length = std::max(_vscwprintf(format, args), 0);
    va_end(args);

    CString result;
    result.m_text.resize(length);
    va_start(args, format);
    _vsnwprintf(result.m_text.data(), length, format, args);
    va_end(args);
    return result;
}
