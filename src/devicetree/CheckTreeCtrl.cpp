#include "devicetree/CheckTreeCtrl.h"

// A tree view that is created with this style sets its boxes up late, and then forgets the ticks made before.
void CCheckTreeCtrl::PreSubclassWindow()
{
    SetWindowLong(GetSafeHwnd(), GWL_STYLE, GetWindowLong(GetSafeHwnd(), GWL_STYLE) | TVS_CHECKBOXES);
}

bool CCheckTreeCtrl::RouteMessage(Message& message)
{
    return MessageMap(this, message)
               .On<WM_LBUTTONDOWN>([this](UINT, CPoint point) { OnButtonDown(point, CheckGesture::Click); })
               .On<WM_LBUTTONDBLCLK>([this](UINT, CPoint point) { OnButtonDown(point, CheckGesture::SecondClick); })
               .On<WM_KEYDOWN>(&CCheckTreeCtrl::OnKeyDown)
           || CTreeCtrl::RouteMessage(message);
}

void CCheckTreeCtrl::OnButtonDown(CPoint point, CheckGesture gesture)
{
    const TVHITTESTINFO hit = HitTest(point);
    if (hit.hItem && (hit.flags & TVHT_ONITEMSTATEICON))
    {
        m_listener(hit.hItem, gesture);
        SetFocus();
    }
    else
        Default();
}

void CCheckTreeCtrl::OnKeyDown(UINT key)
{
    if (key != VK_SPACE)
        Default();
    else if (const HTREEITEM item = GetSelectedItem())
        m_listener(item, CheckGesture::SpaceKey);
}
