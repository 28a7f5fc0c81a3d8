#include "classlib/OleDateTime.h"

COleDateTime::COleDateTime(const SYSTEMTIME& time) : m_time(time)
{
    m_time.wMilliseconds = 0;
    FILETIME unused;
    m_valid = SystemTimeToFileTime(&m_time, &unused);
}

COleDateTime COleDateTime::Now()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return COleDateTime(now);
}

COleDateTime COleDateTime::At(int hour, int minute, int second) const
{
    SYSTEMTIME time = m_time;
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    return COleDateTime(time);
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& time) const
{
    if (m_valid)
        time = m_time;
    return m_valid;
}
