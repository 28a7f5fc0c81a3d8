#include "uikit/controls/XCombo.h"

#include "uikit/controls/DropWnd.h"
#include "uikit/controls/GridMessages.h"

void CXCombo::OnEscape()
{
    m_listCtrl.SendMessage(WM_XCOMBOLIST_VK_ESCAPE);
}

void CXCombo::OnComplete()
{
    m_listCtrl.SendMessage(WM_XCOMBOLIST_COMPLETE);
}

bool CXCombo::RouteMessage(Message& message)
{
    return MessageMap(this, message).On<WM_KILLFOCUS>(&CXCombo::OnKillFocus) || COwnerComboBox::RouteMessage(message);
}

void CXCombo::OnKillFocus(HWND next)
{
    Default();
    OnEscape();
    if (!GetDropWnd() || next != GetDropWnd()->GetSafeHwnd())
        OnComplete();
}
