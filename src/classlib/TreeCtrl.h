#pragma once

#include "classlib/Wnd.h"

class CTreeCtrl : public CWnd
{
public:
    // Appends to the parent's children, or to the top level for a null parent. The image also serves when selected.
    HTREEITEM InsertItem(HTREEITEM parent, const wchar_t* text, int image, LPARAM data) const;
    void DeleteAllItems() const { TreeView_DeleteAllItems(GetSafeHwnd()); }

    LPARAM GetItemData(HTREEITEM item) const;
    void SetImageList(HIMAGELIST images) const { TreeView_SetImageList(GetSafeHwnd(), images, TVSIL_NORMAL); }

    bool GetCheck(HTREEITEM item) const;
    void SetCheck(HTREEITEM item, bool check) const;

    void Expand(HTREEITEM item) const;
    void Collapse(HTREEITEM item) const { TreeView_Expand(GetSafeHwnd(), item, TVE_COLLAPSE); }
    HTREEITEM GetFirstVisibleItem() const { return TreeView_GetFirstVisible(GetSafeHwnd()); }
    void SetFirstVisibleItem(HTREEITEM item) const { TreeView_SelectSetFirstVisible(GetSafeHwnd(), item); }

    HTREEITEM GetSelectedItem() const { return TreeView_GetSelection(GetSafeHwnd()); }
    void SelectItem(HTREEITEM item) const { TreeView_SelectItem(GetSafeHwnd(), item); }

    TVHITTESTINFO HitTest(CPoint point) const;

protected:
    bool RouteMessage(Message& message) override;

private:
    void OnDestroy();
};
