#pragma once

#include "classlib/Geometry.h"

#include <utility>

// Owns one GDI object and stands in for its handle.
template <class Handle>
class CGdiObject
{
public:
    CGdiObject() = default;
    explicit CGdiObject(Handle handle) : m_handle(handle) {}
    CGdiObject(CGdiObject&& other) noexcept : m_handle(other.Detach()) {}
    CGdiObject& operator=(CGdiObject&& other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~CGdiObject()
    {
        if (m_handle)
            DeleteObject(m_handle);
    }

    operator Handle() const { return m_handle; }
    Handle Detach() { return std::exchange(m_handle, nullptr); }

private:
    Handle m_handle = nullptr;
};

using CBitmap = CGdiObject<HBITMAP>;
using CBrush = CGdiObject<HBRUSH>;
using CFont = CGdiObject<HFONT>;
using CRgn = CGdiObject<HRGN>;

// Keeps an object selected for a scope. Declare it after the object, so that it lets go first.
class CSelectObject : CNonCopyable
{
public:
    CSelectObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~CSelectObject() { SelectObject(m_dc, m_previous); }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Puts a device context's colours, modes and clipping back at the end of a scope.
class CSavedDC : CNonCopyable
{
public:
    explicit CSavedDC(HDC dc) : m_dc(dc), m_state(SaveDC(dc)) {}
    ~CSavedDC() { RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};

// A device context that somebody else releases; the classes below release their own.
class CDC : CNonCopyable
{
public:
    explicit CDC(HDC dc) : m_hDC(dc) {}
    operator HDC() const { return m_hDC; }

protected:
    HDC m_hDC;
};

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(HWND window) : CDC(nullptr), m_window(window) { m_hDC = BeginPaint(window, &m_paint); }
    ~CPaintDC() { EndPaint(m_window, &m_paint); }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

class CClientDC : public CDC
{
public:
    explicit CClientDC(HWND window) : CDC(GetDC(window)), m_window(window) {}
    ~CClientDC() { ReleaseDC(m_window, m_hDC); }

private:
    HWND m_window;
};

class CCompatibleDC : public CDC
{
public:
    explicit CCompatibleDC(HDC like) : CDC(CreateCompatibleDC(like)) {}
    ~CCompatibleDC() { DeleteDC(m_hDC); }
};

// Takes the drawing of an area off screen, in the target's coordinates, and shows it when the scope ends.
class CBufferedDC : public CCompatibleDC
{
public:
    CBufferedDC(HDC target, const CRect& area)
        : CCompatibleDC(target), m_target(target), m_area(area),
          m_bitmap(CreateCompatibleBitmap(target, area.Width(), area.Height())), m_selection(m_hDC, m_bitmap)
    {
        SetWindowOrgEx(m_hDC, area.left, area.top, nullptr);
    }
    ~CBufferedDC()
    {
        BitBlt(m_target, m_area.left, m_area.top, m_area.Width(), m_area.Height(), m_hDC, m_area.left, m_area.top,
               SRCCOPY);
    }

private:
    HDC m_target;
    CRect m_area;
    CBitmap m_bitmap;
    CSelectObject m_selection;
};
