#pragma once

#include "classlib/ListCtrl.h"

// A column's tick state is its header item's image index.
enum HeaderCheck : int
{
    HEADER_NO_CHECKBOX = 0,
    HEADER_UNCHECKED = 1,
    HEADER_CHECKED = 2,
};

// The grid list's column header, which paints all of itself.
class CXHeaderCtrl : public CHeaderCtrl
{
public:
    CXHeaderCtrl() { ReadColors(); }

    COLORREF m_clrItemText = GetSysColor(COLOR_BTNTEXT);
    bool m_bDrawSeparators = true;
    bool m_bBuffered = true;
    int m_nTextSpacing = 6;

protected:
    bool RouteMessage(Message& message) override;
    virtual void DrawItem(HDC dc, CRect rect, const HDITEM& item);

private:
    void ReadColors();
    void OnPaint();
    void DrawHeader(HDC dc);
    void DrawSeparator(HDC dc, const CRect& item) const;
    // These two return the width they took.
    int DrawImage(HDC dc, const CRect& rect, int image) const;
    static int DrawBitmap(HDC dc, const CRect& rect, HBITMAP bitmap);

    CSize m_szImage;
    COLORREF m_clrLight = 0;
    COLORREF m_clrShadow = 0;
    COLORREF m_clrFace = 0;
    COLORREF m_clrFaceText = 0;
};
