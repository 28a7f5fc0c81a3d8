#pragma once

#include <windows.h>

#include <commctrl.h>

// The image that this code is linked into. Windows, classes and templates belong to it, never to the host.
HINSTANCE ModuleInstance();

// Base of everything that owns a handle.
class CNonCopyable
{
public:
    CNonCopyable(const CNonCopyable&) = delete;
    CNonCopyable& operator=(const CNonCopyable&) = delete;

protected:
    CNonCopyable() = default;
    ~CNonCopyable() = default;
};
