#pragma once

#include "classlib/Wnd.h"

class CComboBox : public CWnd
{
public:
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    // CB_ERR when nothing is selected.
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    LPARAM GetItemData(int index) const { return SendMessage(CB_GETITEMDATA, index); }

    // At the end, also of a sorted list.
    void Append(const wchar_t* text, LPARAM data) const
    {
        const LRESULT index = SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
        if (index >= 0)
            SendMessage(CB_SETITEMDATA, index, data);
    }

    // Unlike CB_RESETCONTENT, leaves the edit field alone.
    void EmptyList() const
    {
        COMBOBOXINFO parts{sizeof parts};
        if (GetComboBoxInfo(GetSafeHwnd(), &parts))
            ::SendMessage(parts.hwndList, LB_RESETCONTENT, 0, 0);
    }

    bool GetDroppedState() const { return SendMessage(CB_GETDROPPEDSTATE) != 0; }
    void ShowDropDown(bool show) const { SendMessage(CB_SHOWDROPDOWN, show); }
    void SetEditSel(int start, int end) const { SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(start, end)); }
};
