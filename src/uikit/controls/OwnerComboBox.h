#pragma once

#include "classlib/Gdi.h"
#include "classlib/Wnd.h"
#include "uikit/controls/ComboLook.h"

class CDropWnd;

inline constexpr UINT WM_OWNERCOMBO_SELECTITEM = WM_USER + 1; // wParam: the entry
inline constexpr UINT WM_OWNERCOMBO_CLOSEDROPDOWN = WM_USER + 2;
inline constexpr UINT WM_OWNERCOMBO_SETCAPTURE = WM_USER + 3;
inline constexpr UINT WM_OWNERCOMBO_RELEASECAPTURE = WM_USER + 4;
inline constexpr UINT WM_OWNERCOMBO_TOGGLEDROPDOWN = WM_USER + 101;

// An option bit: the drop list is made wider by the room for a tick box.
inline constexpr DWORD OWNERCOMBO_CHECK_MARGIN = 0x4;

struct OwnerComboItem
{
    CString text;
    bool disabled = false;
    bool checked = false;
    DWORD data = 0;
};

// A drop-down list that the module draws and runs itself. It notifies with the usual CBN_ codes.
class COwnerComboBox : public CWnd
{
public:
    // Without a window to notify, and to take the font from, the parent is that window.
    explicit COwnerComboBox(HWND notifyWnd, ComboLook look = DesktopComboLook());
    ~COwnerComboBox() override;

    BOOL Create(DWORD style, const CRect& rect, HWND parent, int id, DWORD exStyle = 0);

    int AddItem(OwnerComboItem item);
    int AddString(const wchar_t* text) { return AddItem({.text = text}); }
    int GetCount() const { return static_cast<int>(m_listItems.size()); }
    int SetCurSel(int index);
    CString GetLBText(int index) const;
    // Case counts. The search includes start, and -1 starts at the first entry.
    int FindStringExact(int start, const wchar_t* text) const;
    // The entry that the field shows, or -1.
    int GetTextIndex() const { return FindStringExact(-1, m_strText); }

    HFONT GetComboFont() const { return m_font; }
    ComboLook GetLook() const { return m_look; }
    // Null while the list is closed.
    CDropWnd* GetDropWnd() const { return m_pDropWnd.get(); }

    DWORD m_dwComboFlags = 2;
    int m_nMinItemsBelow = 5;    // with room for fewer below the field, the list opens upwards
    int m_nMaxVisibleItems = -1; // -1 shows all

protected:
    virtual void OnEscape() {}
    virtual void OnComplete() {}

    void PreSubclassWindow() override;
    bool RouteMessage(Message& message) override;
    BOOL PreTranslateMessage(MSG& queued) override;

private:
    bool IsEntry(int index) const { return index >= 0 && index < GetCount(); }
    void AdoptFont();
    void Notify(WORD code) const;

    LRESULT OnCreate(const CREATESTRUCT&);
    void OnDestroy();
    void OnPaint();
    void OnSetFocus(HWND);
    void OnLButtonDown(UINT, CPoint point);
    void OnMouseMove(UINT, CPoint point);
    void OnHoverTimer(UINT);
    void OnMouseWheel(WPARAM w, LPARAM);
    LRESULT OnChar(UINT character);
    void SetHot(bool hot);

    bool PreTranslateKey(WPARAM key);
    bool Navigate(WPARAM key);
    void Step(int direction);
    void Page(int direction);
    void MoveTo(int index);

    void ChooseEntry(int index);
    void ToggleDropDown();
    void OpenDropDown();
    void CloseDropDown();

    HWND m_hNotifyWnd;
    const ComboLook m_look;
    CFont m_font;
    std::vector<OwnerComboItem> m_listItems;
    int m_nCurSel = -1;
    CString m_strText;
    WindowPtr<CDropWnd> m_pDropWnd;
    CRect m_rcButton;
    int m_nWheelDelta = 0;
    bool m_bSelectionMade = false;
    bool m_bHot = false;
};
