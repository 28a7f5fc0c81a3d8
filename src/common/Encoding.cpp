#include "common/Encoding.h"

#include "classlib/Win32.h"

int Utf8ToWide(const char* s, wchar_t* w, int wlen)
{
    return s && w ? MultiByteToWideChar(CP_UTF8, 0, s, -1, w, wlen) : 0;
}

CString FromUtf8(const std::string& bytes)
{
    // UTF-8 never takes fewer bytes than UTF-16 takes code units.
    std::wstring text(bytes.size() + 1, L'\0');
    Utf8ToWide(bytes.c_str(), text.data(), static_cast<int>(text.size()));
    return text.c_str();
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
