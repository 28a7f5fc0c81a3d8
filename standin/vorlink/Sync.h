#pragma once

#include <windows.h>

#include <mutex>

// The system's own lock and condition. MinGW's go through kernel objects, which the benchmark would end up timing.
namespace vorlink
{
class Mutex
{
public:
    void lock() { AcquireSRWLockExclusive(&m_lock); }
    void unlock() { ReleaseSRWLockExclusive(&m_lock); }

private:
    friend class Condition;
    SRWLOCK m_lock = SRWLOCK_INIT;
};

using Lock = std::unique_lock<Mutex>;

class Condition
{
public:
    void Notify() { WakeAllConditionVariable(&m_condition); }

    // May return early for no reason.
    void WaitAtMost(Lock& lock, DWORD milliseconds)
    {
        SleepConditionVariableSRW(&m_condition, &lock.mutex()->m_lock, milliseconds, 0);
    }

    template <class Predicate>
    void WaitUntil(Lock& lock, Predicate isMet)
    {
        while (!isMet())
            WaitAtMost(lock, INFINITE);
    }

private:
    CONDITION_VARIABLE m_condition = CONDITION_VARIABLE_INIT;
};
} // namespace vorlink
