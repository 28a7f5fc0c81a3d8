#pragma once

#include "uikit/controls/OwnerComboBox.h"

// The grid list's in-cell drop-down, which lives for one choice and reports with the WM_XCOMBOLIST_ messages.
class CXCombo : public COwnerComboBox
{
public:
    explicit CXCombo(const CWnd& list) : COwnerComboBox(list.GetSafeHwnd()), m_listCtrl(list) {}

protected:
    void OnEscape() override;
    void OnComplete() override;
    bool RouteMessage(Message& message) override;

private:
    void OnKillFocus(HWND next);

    const CWnd& m_listCtrl;
};
