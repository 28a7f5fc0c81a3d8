#pragma once

#include "classlib/Wnd.h"

class CScrollBar : public CWnd
{
public:
    std::optional<SCROLLINFO> GetScrollInfo() const
    {
        SCROLLINFO info{sizeof info, SIF_ALL};
        return ::GetScrollInfo(GetSafeHwnd(), SB_CTL, &info) ? std::optional(info) : std::nullopt;
    }

    // Returns the position, which the bar keeps within its range.
    int SetScrollInfo(SCROLLINFO info) const
    {
        info.cbSize = sizeof info;
        return ::SetScrollInfo(GetSafeHwnd(), SB_CTL, &info, TRUE);
    }

    int SetScrollPos(int position) const { return SetScrollInfo({.fMask = SIF_POS, .nPos = position}); }
};
