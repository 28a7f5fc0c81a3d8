#pragma once

#include "classlib/String.h"

#include <string>

// Both return what they wrote, terminator included; 0 for a null pointer or too little room.
int Utf8ToWide(const char* s, wchar_t* w, int wlen);
// Up to the first null byte, if there is one.
CString FromUtf8(const std::string& bytes);
// To the system's code page, not the thread's.
int WideToAnsi(const wchar_t* w, char* s, int slen);

// As much of the text as fits in so many bytes of the thread's code page, never half a character.
std::string ToAnsiWithin(const CString& text, size_t maxBytes);
