#pragma once

#include "classlib/Win32.h"

// A local date and time to the second, or no valid one.
class COleDateTime
{
public:
    COleDateTime() = default;
    explicit COleDateTime(const SYSTEMTIME& time);
    static COleDateTime Now();

    // The same day at another time.
    COleDateTime At(int hour, int minute, int second) const;

    bool GetAsSystemTime(SYSTEMTIME& time) const;

    // Each is -1 when the value is not valid.
    int GetYear() const { return Field(m_time.wYear); }
    int GetMonth() const { return Field(m_time.wMonth); }
    int GetDay() const { return Field(m_time.wDay); }
    int GetHour() const { return Field(m_time.wHour); }
    int GetMinute() const { return Field(m_time.wMinute); }
    int GetSecond() const { return Field(m_time.wSecond); }

private:
    int Field(WORD value) const { return m_valid ? value : -1; }

    SYSTEMTIME m_time{};
    bool m_valid = false;
};
