#include "classlib/TreeCtrl.h"

#include "classlib/ImageList.h"

namespace
{
constexpr UINT kUnchecked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);
} // namespace

HTREEITEM CTreeCtrl::InsertItem(HTREEITEM parent, const wchar_t* text, int image, LPARAM data) const
{
    TVINSERTSTRUCT insertion{.hParent = parent, .hInsertAfter = TVI_LAST};
    insertion.item = {.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                      .pszText = const_cast<wchar_t*>(text),
                      .iImage = image,
                      .iSelectedImage = image,
                      .lParam = data};
    return TreeView_InsertItem(GetSafeHwnd(), &insertion);
}

LPARAM CTreeCtrl::GetItemData(HTREEITEM item) const
{
    TVITEM query{.mask = TVIF_PARAM, .hItem = item};
    TreeView_GetItem(GetSafeHwnd(), &query);
    return query.lParam;
}

bool CTreeCtrl::GetCheck(HTREEITEM item) const
{
    return (TreeView_GetItemState(GetSafeHwnd(), item, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) == kChecked;
}

void CTreeCtrl::SetCheck(HTREEITEM item, bool check) const
{
    TVITEM change{
        .mask = TVIF_STATE, .hItem = item, .state = check ? kChecked : kUnchecked, .stateMask = TVIS_STATEIMAGEMASK};
    TreeView_SetItem(GetSafeHwnd(), &change);
}

void CTreeCtrl::Expand(HTREEITEM item) const
{
    // The control lays all its rows out again even for an item that is open already.
    if (!(TreeView_GetItemState(GetSafeHwnd(), item, TVIS_EXPANDED) & TVIS_EXPANDED))
        TreeView_Expand(GetSafeHwnd(), item, TVE_EXPAND);
}

TVHITTESTINFO CTreeCtrl::HitTest(CPoint point) const
{
    TVHITTESTINFO hit{.pt = point};
    TreeView_HitTest(GetSafeHwnd(), &hit);
    return hit;
}

bool CTreeCtrl::RouteMessage(Message& message)
{
    return MessageMap(this, message).On<WM_DESTROY>(&CTreeCtrl::OnDestroy);
}

void CTreeCtrl::OnDestroy()
{
    // A tree view makes the pictures of its check boxes itself, but leaves it to us to free them.
    DeleteAllItems();
    const CImageList checkBoxes(TreeView_SetImageList(GetSafeHwnd(), nullptr, TVSIL_STATE));
    Default();
}
