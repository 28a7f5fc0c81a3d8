#include "common/Time.h"

namespace
{
constexpr LONGLONG kFileTimeUnitsPerSecond = 10'000'000;

LONGLONG FileTimeUnits(const SYSTEMTIME* time)
{
    FILETIME units{};
    SystemTimeToFileTime(time, &units);
    return LONGLONG{units.dwHighDateTime} << 32 | units.dwLowDateTime;
}
} // namespace

bool TickElapsed(const DWORD* pStart, DWORD ms)
{
    return GetTickCount() - *pStart >= ms;
}

LONGLONG SystemTimeDiffSeconds(const SYSTEMTIME* a, const SYSTEMTIME* b)
{
    return (FileTimeUnits(a) - FileTimeUnits(b)) / kFileTimeUnitsPerSecond;
}

int CompareSystemTime(const SYSTEMTIME* a, const SYSTEMTIME* b)
{
    if (a->wYear == 0 || b->wYear == 0)
        return b->wYear < a->wYear ? 1 : -1;

    const LONGLONG seconds = SystemTimeDiffSeconds(a, b);
    return (seconds > 0) - (seconds < 0);
}

CString FormatCmdTime(const COleDateTime& date, const COleDateTime& time)
{
    return CString::Format(L"%02d%02d%02d%02d%02d%02d", date.GetYear() % kFirstCmdYear, date.GetMonth(), date.GetDay(),
                           time.GetHour(), time.GetMinute(), time.GetSecond());
}
