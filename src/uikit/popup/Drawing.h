#pragma once

#include "classlib/Wnd.h"

#include <initializer_list>

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kDarkGrey = RGB(60, 60, 60);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The width and height of the ellipse that rounds a corner.
constexpr int kCornerSize = 6;
// Between a row of buttons and the bottom of its window.
constexpr int kButtonRowMargin = 12;

void FillRectColor(HDC dc, const CRect& rect, COLORREF color);
// Does nothing without a window.
void FillClientRect(HDC dc, const CWnd* window, COLORREF color);
void GradientRect(HDC dc, const CRect& rect, COLORREF top, COLORREF bottom);

// Centres the buttons along the bottom of their parent. A row that does not fit stays where it is.
void LayoutButtonRow(std::initializer_list<const CWnd*> buttons, HWND parent, int bottomMargin);
void LayoutButtons(HWND parent, std::initializer_list<const CWnd*> buttons);

// In the parent's client coordinates, keeping the size.
void MoveWindowTo(int x, int y, const CWnd& window);

// Cuts the window to its client area with round corners.
void SetRoundWindowRgn(const CWnd& window);
// The same with another outline; a corner that lies outside the window leaves the window's own square.
void SetRoundWindowRgn(const CWnd& window, const CRect& outline);
