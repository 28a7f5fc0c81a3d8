#pragma once

#include "classlib/Win32.h"

// The thread that holds it may take it again.
class CMutexLock : CNonCopyable
{
public:
    CMutexLock() { InitializeCriticalSection(&m_section); }
    ~CMutexLock() { DeleteCriticalSection(&m_section); }

    void Lock() { EnterCriticalSection(&m_section); }
    void Unlock() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section{};
};

class CAutoLock : CNonCopyable
{
public:
    explicit CAutoLock(CMutexLock* lock) : m_lock(lock)
    {
        if (m_lock)
            m_lock->Lock();
    }
    ~CAutoLock()
    {
        if (m_lock)
            m_lock->Unlock();
    }

private:
    CMutexLock* m_lock;
};
