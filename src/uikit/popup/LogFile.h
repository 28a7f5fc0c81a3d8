#pragma once

#include "common/Files.h"
#include "common/Lock.h"

// Time-stamped lines in the host's Log folder, filtered and kept small as its LOG.INI says. Any thread may write.
class CLogFile
{
public:
    // Lives until the module is unloaded.
    static CLogFile* GetInstance();

    // For the installation in this folder, which ends with a backslash. No file is made before the first line.
    explicit CLogFile(const CString& baseFolder);

    // Formats as CString::Format does. A line that cannot be written is lost without a word.
    template <class... Args>
    void Log(int level, const wchar_t* format, const Args&... args)
    {
        const CAutoLock lock(&m_lock);
        if (Accepts(level))
            WriteLine(CString::Format(format, args...));
    }

private:
    bool Accepts(int level);
    void LoadSettings();
    void WriteLine(const CString& text);
    bool Open();
    CString MakeFileName() const;

    const CString m_settingsPath;
    const CString m_folder;

    CMutexLock m_lock;
    int m_sizeLimitMB = 0;
    int m_level = 0;
    DWORD m_settingsTick = 0;
    UniqueHandle m_file;
};
