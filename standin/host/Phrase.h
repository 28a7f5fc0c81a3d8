#pragma once

// One of the host's own texts. The module's are in the language files.
struct Phrase
{
    static inline bool s_chinese = false;

    const wchar_t* Text() const { return s_chinese ? chinese : english; }

    const wchar_t* english;
    const wchar_t* chinese;
};
