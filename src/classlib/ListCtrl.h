#pragma once

#include "classlib/Wnd.h"

class CHeaderCtrl : public CWnd
{
public:
    int GetItemCount() const { return Header_GetItemCount(GetSafeHwnd()); }
    int OrderToIndex(int position) const { return Header_OrderToIndex(GetSafeHwnd(), position); }
    BOOL GetItem(int index, HDITEM& item) const { return Header_GetItem(GetSafeHwnd(), index, &item); }
    BOOL SetItem(int index, const HDITEM& item) const { return Header_SetItem(GetSafeHwnd(), index, &item); }
    HIMAGELIST GetImageList() const { return Header_GetImageList(GetSafeHwnd()); }
    CRect GetItemRect(int index) const;
};

// A list view in report view.
class CListCtrl : public CWnd
{
public:
    DWORD GetExtendedStyle() const { return ListView_GetExtendedListViewStyle(GetSafeHwnd()); }
    void SetExtendedStyle(DWORD style) const { SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style); }
    HIMAGELIST GetImageList(int kind) const { return ListView_GetImageList(GetSafeHwnd(), kind); }
    // The control destroys the list, unless it has the style LVS_SHAREIMAGELISTS.
    void SetImageList(HIMAGELIST images, int kind) const { ListView_SetImageList(GetSafeHwnd(), images, kind); }
    HWND GetHeader() const { return ListView_GetHeader(GetSafeHwnd()); }

    // The new column's index, or -1.
    int InsertColumn(int column, const wchar_t* heading, int format, int width) const;
    int GetColumnWidth(int column) const { return ListView_GetColumnWidth(GetSafeHwnd(), column); }
    BOOL SetColumnWidth(int column, int width) const { return ListView_SetColumnWidth(GetSafeHwnd(), column, width); }

    // The new row's index, or -1.
    int InsertItem(int row, const wchar_t* text, LPARAM data = 0) const;
    BOOL DeleteAllItems() const { return ListView_DeleteAllItems(GetSafeHwnd()); }
    int GetItemCount() const { return ListView_GetItemCount(GetSafeHwnd()); }
    LPARAM GetItemData(int row) const;
    CString GetItemText(int row, int column) const;
    BOOL SetItemText(int row, int column, const wchar_t* text) const;

    // -1 when no row is selected.
    int GetFirstSelectedItem() const { return ListView_GetNextItem(GetSafeHwnd(), -1, LVNI_SELECTED); }
    UINT GetItemState(int row, UINT mask) const { return ListView_GetItemState(GetSafeHwnd(), row, mask); }
    void SetItemState(int row, UINT state, UINT mask) const;

    // The area is one of LVIR_. Empty when there is no such row or cell.
    CRect GetItemRect(int row, int area) const;
    CRect GetSubItemRect(int row, int column, int area) const;
    LVHITTESTINFO SubItemHitTest(CPoint point) const;

    int GetTopIndex() const { return ListView_GetTopIndex(GetSafeHwnd()); }
    int GetCountPerPage() const { return ListView_GetCountPerPage(GetSafeHwnd()); }
    BOOL EnsureVisible(int row, BOOL partly) const { return ListView_EnsureVisible(GetSafeHwnd(), row, partly); }
    void Scroll(CSize by) const { SendMessage(LVM_SCROLL, by.cx, by.cy); }
};
