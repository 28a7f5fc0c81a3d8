#include "classlib/ListCtrl.h"

namespace
{
template <class Structure>
LPARAM AddressOf(Structure& structure)
{
    return reinterpret_cast<LPARAM>(&structure);
}
} // namespace

CRect CHeaderCtrl::GetItemRect(int index) const
{
    CRect rect;
    return SendMessage(HDM_GETITEMRECT, index, AddressOf(rect)) ? rect : CRect();
}

int CListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width) const
{
    LVCOLUMN description{.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH,
                         .fmt = format,
                         .cx = width,
                         .pszText = const_cast<wchar_t*>(heading)};
    return GetSafeHwnd() ? static_cast<int>(SendMessage(LVM_INSERTCOLUMN, column, AddressOf(description))) : -1;
}

int CListCtrl::InsertItem(int row, const wchar_t* text, LPARAM data) const
{
    LVITEM item{.mask = LVIF_TEXT | LVIF_PARAM, .iItem = row, .pszText = const_cast<wchar_t*>(text), .lParam = data};
    return GetSafeHwnd() ? static_cast<int>(SendMessage(LVM_INSERTITEM, 0, AddressOf(item))) : -1;
}

LPARAM CListCtrl::GetItemData(int row) const
{
    LVITEM item{.mask = LVIF_PARAM, .iItem = row};
    return SendMessage(LVM_GETITEM, 0, AddressOf(item)) ? item.lParam : 0;
}

CString CListCtrl::GetItemText(int row, int column) const
{
    // The control does not tell a text's length, only how much of it fitted.
    for (int capacity = 128;; capacity *= 4)
    {
        std::wstring text(capacity, L'\0');
        LVITEM item{.iSubItem = column, .pszText = text.data(), .cchTextMax = capacity};
        if (SendMessage(LVM_GETITEMTEXT, row, AddressOf(item)) < capacity - 1)
            return text.c_str();
    }
}

BOOL CListCtrl::SetItemText(int row, int column, const wchar_t* text) const
{
    LVITEM item{.iSubItem = column, .pszText = const_cast<wchar_t*>(text)};
    return SendMessage(LVM_SETITEMTEXT, row, AddressOf(item)) != 0;
}

void CListCtrl::SetItemState(int row, UINT state, UINT mask) const
{
    LVITEM item{.state = state, .stateMask = mask};
    SendMessage(LVM_SETITEMSTATE, row, AddressOf(item));
}

CRect CListCtrl::GetItemRect(int row, int area) const
{
    CRect rect(area, 0, 0, 0);
    return SendMessage(LVM_GETITEMRECT, row, AddressOf(rect)) ? rect : CRect();
}

CRect CListCtrl::GetSubItemRect(int row, int column, int area) const
{
    CRect rect(area, column, 0, 0);
    return SendMessage(LVM_GETSUBITEMRECT, row, AddressOf(rect)) ? rect : CRect();
}

LVHITTESTINFO CListCtrl::SubItemHitTest(CPoint point) const
{
    LVHITTESTINFO hit{.pt = point, .iItem = -1};
    SendMessage(LVM_SUBITEMHITTEST, 0, AddressOf(hit));
    return hit;
}
