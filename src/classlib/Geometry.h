#pragma once

#include "classlib/Win32.h"

// The members are assigned one by one, since clang's analyser takes a base that is initialised in braces for garbage.

struct CPoint : POINT
{
    constexpr CPoint(int atX = 0, int atY = 0) : POINT()
    {
        x = atX;
        y = atY;
    }
};

// As a mouse message has it.
constexpr CPoint UnpackPoint(LPARAM packed)
{
    return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

// On the screen, where the pointer is now.
inline CPoint CursorPosition()
{
    CPoint cursor;
    GetCursorPos(&cursor);
    return cursor;
}

struct CSize : SIZE
{
    constexpr CSize(int width = 0, int height = 0) : SIZE()
    {
        cx = width;
        cy = height;
    }
};

struct CRect : RECT
{
    constexpr CRect() : CRect(0, 0, 0, 0) {}
    constexpr CRect(int l, int t, int r, int b) : RECT()
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(CPoint at, CSize size) : CRect(at.x, at.y, at.x + size.cx, at.y + size.cy) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(POINT at) const { return at.x >= left && at.x < right && at.y >= top && at.y < bottom; }
    constexpr CRect Deflated(int x, int y) const { return {left + x, top + y, right - x, bottom - y}; }
};
