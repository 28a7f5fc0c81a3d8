#pragma once

#include "classlib/OleDateTime.h"
#include "classlib/String.h"

// Right across a wrap of the tick counter.
bool TickElapsed(const DWORD* pStart, DWORD ms);

// a - b in whole seconds. 32 bits would hold 68 years only.
LONGLONG SystemTimeDiffSeconds(const SYSTEMTIME* a, const SYSTEMTIME* b);

// 1, 0 or -1. A time of year 0 is earlier than any other, another of year 0 included.
int CompareSystemTime(const SYSTEMTIME* a, const SYSTEMTIME* b);

// The years that FormatCmdTime's two digits can tell apart.
constexpr WORD kFirstCmdYear = 2000;
constexpr WORD kLastCmdYear = 2099;

// YYMMDDhhmmss, as in request bodies.
CString FormatCmdTime(const COleDateTime& date, const COleDateTime& time);
