#pragma once

#include "classlib/Win32.h"

struct CPoint : POINT
{
    constexpr CPoint(int atX = 0, int atY = 0) : POINT{atX, atY} {}
    constexpr CPoint(POINT point) : POINT(point) {}
};

// As a mouse message has it.
constexpr CPoint UnpackPoint(LPARAM packed)
{
    return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

struct CSize : SIZE
{
    constexpr CSize(int width = 0, int height = 0) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}
};

struct CRect : RECT
{
    constexpr CRect() : RECT{} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(CPoint at, CSize size) : RECT{at.x, at.y, at.x + size.cx, at.y + size.cy} {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(POINT at) const { return at.x >= left && at.x < right && at.y >= top && at.y < bottom; }
    constexpr CRect Deflated(int x, int y) const { return {left + x, top + y, right - x, bottom - y}; }
};
