#include "common/Encoding.h"

#include "classlib/Win32.h"

int Utf8ToWide(const char* s, wchar_t* w, int wlen)
{
    return s && w ? MultiByteToWideChar(CP_UTF8, 0, s, -1, w, wlen) : 0;
}

int WideToAnsi(const wchar_t* w, char* s, int slen)
{
    return w && s ? WideCharToMultiByte(CP_ACP, 0, w, -1, s, slen, nullptr, nullptr) : 0;
}

std::string ToAnsiWithin(const CString& text, size_t maxBytes)
{
    std::string bytes;
    for (std::wstring_view rest = text.View(); !rest.empty();)
    {
        const size_t units = rest.size() > 1 && IS_SURROGATE_PAIR(rest[0], rest[1]) ? 2 : 1;
        const std::string character = CString(rest.substr(0, units)).ToAnsi();
        if (bytes.size() + character.size() > maxBytes)
            break;
        bytes += character;
        rest.remove_prefix(units);
    }
    return bytes;
}
