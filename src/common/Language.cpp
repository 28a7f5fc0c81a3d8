#include "common/Language.h"

#include "common/Files.h"

#include <utility>

namespace
{
// A host's language file may be older than these two texts, and both warn of a command that does not go out whole.
const wchar_t* BuiltInText(Text text)
{
    switch (text)
    {
    case Text::CommandTooLong: return L"The command is too long and was not sent.";
    case Text::RouteTruncated: return L"Only the first 15 points of the route will be sent.";
    default: return L"";
    }
}
} // namespace

CLanguage* CLanguage::Instance()
{
    if (!s_pInstance)
        s_pInstance = new CLanguage;
    return s_pInstance;
}

void CLanguage::Release()
{
    delete std::exchange(s_pInstance, nullptr);
}

BOOL CLanguage::Load(const CString& path)
{
    const CAutoLock lock(&m_cs);
    if (path == m_strPath || !OpenFileHandle(path, GENERIC_READ, OPEN_EXISTING))
        return FALSE;

    m_strPath = path;
    m_mapText.clear();
    return TRUE;
}

BOOL CLanguage::ReadString(int id, CString& text)
{
    const CAutoLock lock(&m_cs);
    auto cached = m_mapText.find(id);
    if (cached == m_mapText.end())
    {
        constexpr DWORD kMaxChars = 258;
        wchar_t buffer[kMaxChars + 1]{};
        const CString key = CString::Format(L"%d", id);
        if (m_strPath.IsEmpty() || !GetPrivateProfileString(s_strSection, key, L"", buffer, kMaxChars + 1, m_strPath))
            return FALSE;
        cached = m_mapText.emplace(id, buffer).first;
    }
    text = cached->second;
    return TRUE;
}

CString CLanguage::GetString(int id)
{
    CString text;
    ReadString(id, text);
    return text;
}

CString Localize(Text text)
{
    if (text == Text::None)
        return {};
    const CString found = CLanguage::Instance()->GetString(static_cast<int>(text));
    return found.IsEmpty() ? CString(BuiltInText(text)) : found;
}
