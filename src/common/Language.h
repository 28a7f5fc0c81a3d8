#pragma once

#include "classlib/String.h"
#include "common/Lock.h"
#include "common/Text.h"

#include <map>

// The texts of the host's language file, read on first use. Any thread may ask, once the instance exists.
class CLanguage
{
public:
    static CLanguage* Instance();
    static void Release();

    // FALSE, with nothing changed, for the file already in force and for one that cannot be opened.
    BOOL Load(const CString& path);

    BOOL ReadString(int id, CString& text);
    // Empty when the file lacks the number.
    CString GetString(int id);

private:
    static constexpr const wchar_t* s_strSection = L"STRING";
    static inline CLanguage* s_pInstance;

    CMutexLock m_cs;
    CString m_strPath;
    std::map<int, CString> m_mapText;
};

// The text in the operator's language.
CString Localize(Text text);
