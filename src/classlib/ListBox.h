#pragma once

#include "classlib/Wnd.h"

#include <algorithm>

class CListBox : public CWnd
{
public:
    int AddString(const wchar_t* text) const { return Ask(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
    int GetCount() const { return Ask(LB_GETCOUNT); }
    int GetCurSel() const { return Ask(LB_GETCURSEL); }
    int SetCurSel(int row) const { return Ask(LB_SETCURSEL, row); }
    int GetTopIndex() const { return Ask(LB_GETTOPINDEX); }
    void SetTopIndex(int row) const { Ask(LB_SETTOPINDEX, row); }
    // Never 0, so that it is safe to divide by.
    int GetItemHeight() const { return std::max(Ask(LB_GETITEMHEIGHT), 1); }

private:
    int Ask(UINT id, WPARAM w = 0, LPARAM l = 0) const { return static_cast<int>(SendMessage(id, w, l)); }
};
