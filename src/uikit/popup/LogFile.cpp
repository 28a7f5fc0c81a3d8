#include "uikit/popup/LogFile.h"

#include "common/Encoding.h"
#include "common/Time.h"

namespace
{
constexpr int kDefaultLevel = 2;
constexpr int kDefaultSizeMB = 5;
constexpr int kMaxSizeMB = 1024;
constexpr DWORD kSettingsLifeMs = 60'000;
constexpr DWORD kFullFileBytes = 1 << 20;
constexpr size_t kMaxLineBytes = 10239;
constexpr std::string_view kLineEnd = "\r\n";

// Spelt as it is in the names of the host's log files.
constexpr const wchar_t* kModuleName = L"unknow";

CString FormatNow(const wchar_t* format)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return CString::Format(format, now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
}

// A line that is cut keeps its end and its characters whole, or the next one would run into it.
std::string EncodeLine(const CString& text)
{
    constexpr size_t kRoom = kMaxLineBytes - kLineEnd.size();
    constexpr size_t kMaxBytesPerUnit = 4;

    const CString head(text.View().substr(0, kRoom));
    std::string bytes(head.View().size() * kMaxBytesPerUnit + 1, '\0');
    WideToAnsi(head, bytes.data(), static_cast<int>(bytes.size()));
    bytes.resize(bytes.find('\0'));
    if (bytes.size() > kRoom)
        bytes.resize(CharPrevA(bytes.data(), bytes.data() + kRoom + 1) - bytes.data());
    return bytes.append(kLineEnd);
}
} // namespace

CLogFile* CLogFile::GetInstance()
{
    static CLogFile instance(GetExeFolder());
    return &instance;
}

CLogFile::CLogFile(const CString& baseFolder) : m_settingsPath(baseFolder + L"LOG.INI"), m_folder(baseFolder + L"Log\\")
{
    LoadSettings();
}

bool CLogFile::Accepts(int level)
{
    if (TickElapsed(&m_settingsTick, kSettingsLifeMs))
        LoadSettings();
    return level >= m_level;
}

void CLogFile::LoadSettings()
{
    m_settingsTick = GetTickCount();
    m_level = static_cast<int>(GetPrivateProfileInt(L"LOG", L"LEVEL", kDefaultLevel, m_settingsPath));
    const int size = static_cast<int>(GetPrivateProfileInt(L"LOG", L"SIZE", kDefaultSizeMB, m_settingsPath));
    m_sizeLimitMB = size > kDefaultSizeMB && size <= kMaxSizeMB ? size : kDefaultSizeMB;
}

void CLogFile::WriteLine(const CString& text)
{
    if (Open() && GetFileSize(m_file.get(), nullptr) > kFullFileBytes)
    {
        m_file.reset();
        Open();
    }
    if (!m_file)
        return;

    const std::string line = EncodeLine(FormatNow(L"%04d-%02d-%02d   %02d:%02d:%02d   ") + text);
    DWORD written = 0;
    SetFilePointer(m_file.get(), 0, nullptr, FILE_END);
    WriteFile(m_file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

bool CLogFile::Open()
{
    if (!m_file)
    {
        TrimFolderTimed(m_folder, m_sizeLimitMB);
        CreateFolderPath(m_folder);
        m_file = OpenFileHandle(MakeFileName(), GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    }
    return m_file != nullptr;
}

CString CLogFile::MakeFileName() const
{
    const CString opened = FormatNow(L"%4d-%02d-%02d %02d-%02d-%02d");
    return CString::Format(L"%s%s----%s----%s----%s.log", m_folder, GetExeBaseName(), kModuleName, opened, opened);
}
