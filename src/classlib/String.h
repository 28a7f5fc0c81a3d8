#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <type_traits>

// UTF-16 text. "ANSI" always means the code page of the calling thread, which is what terminals are sent.
class CString
{
public:
    CString() = default;
    CString(const wchar_t* text); // null is empty
    explicit CString(std::wstring_view text) : m_text(text) {}

    static CString FromAnsi(std::string_view bytes);
    // A character that the code page lacks becomes its default character.
    std::string ToAnsi() const;

    // printf as Windows has it: %s takes a wide text, and a CString serves as one.
    template <class... Args>
    static CString Format(const wchar_t* format, const Args&... args)
    {
        return FormatScalars(format, Scalar(args)...);
    }

    operator const wchar_t*() const { return m_text.c_str(); }
    const wchar_t* GetString() const { return m_text.c_str(); }
    std::wstring_view View() const { return m_text; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    bool Contains(wchar_t character) const { return m_text.find(character) != std::wstring::npos; }
    CString Trimmed() const;

    CString& operator+=(const wchar_t* tail)
    {
        m_text += tail;
        return *this;
    }
    friend CString operator+(CString head, const wchar_t* tail) { return std::move(head += tail); }

    // By UTF-16 code unit.
    std::strong_ordering operator<=>(const CString&) const = default;
    bool operator==(const CString&) const = default;
    bool operator==(const wchar_t* other) const { return m_text == other; }

private:
    static const wchar_t* Scalar(const CString& text) { return text.GetString(); }
    static const wchar_t* Scalar(const wchar_t* text) { return text; }
    template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
    static Number Scalar(Number number)
    {
        return number;
    }
    static CString FormatScalars(const wchar_t* format, ...);

    std::wstring m_text;
};
