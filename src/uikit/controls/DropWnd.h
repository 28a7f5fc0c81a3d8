#pragma once

#include "classlib/ListBox.h"
#include "classlib/ScrollBar.h"
#include "uikit/controls/OwnerComboBox.h"

// The three windows of an open combo box. None of them takes the keyboard focus. One of them always holds the mouse
// capture: the list or the scroll bar while the pointer is over it, otherwise the drop window, which so sees the
// click elsewhere that closes it.

class CDropListBox;

class CDropScrollBar : public CScrollBar
{
public:
    void SetListBox(CDropListBox& list);

protected:
    bool RouteMessage(Message& message) override;

private:
    void OnVScroll(WPARAM w, LPARAM);

    CDropListBox* m_pListBox = nullptr;
};

class CDropListBox : public CListBox
{
public:
    CDropListBox(const COwnerComboBox& combo, const CDropScrollBar& scrollBar, DWORD dwComboFlags)
        : m_ownerCombo(combo), m_scrollBar(scrollBar), m_dwComboFlags(dwComboFlags)
    {
    }

    int AddItem(const OwnerComboItem& entry);
    CSize GetTextSize(const CString& text) const;
    int GetVisibleRows() const { return GetClientRect().Height() / GetItemHeight(); }

    // A disabled row passes the selection on, in the direction in which it was moving.
    int SelectRow(int row);
    void Step(int direction);
    void PageUp();
    void PageDown();
    void ScrollTo(int top);

protected:
    bool RouteMessage(Message& message) override;

private:
    bool IsRow(int row) const { return row >= 0 && row < static_cast<int>(m_entries.size()); }
    bool IsDisabled(int row) const { return IsRow(row) && m_entries[row].disabled; }
    int RowAt(CPoint point) const { return GetTopIndex() + point.y / GetItemHeight(); }
    void FollowPointer(UINT, CPoint point);
    void OnLButtonUp(UINT, CPoint point);

    const COwnerComboBox& m_ownerCombo;
    const CDropScrollBar& m_scrollBar;
    const DWORD m_dwComboFlags;
    std::vector<OwnerComboItem> m_entries;
};

class CDropWnd : public CWnd
{
public:
    CDropWnd(const COwnerComboBox& combo, std::vector<OwnerComboItem> entries, DWORD dwComboFlags)
        : m_ownerCombo(combo), m_listCopy(std::move(entries)), m_listBox(combo, m_scrollBar, dwComboFlags)
    {
    }

    // Opens it at the combo box.
    BOOL Create();

    CDropListBox& GetListBox() { return m_listBox; }

protected:
    bool RouteMessage(Message& message) override;

private:
    BOOL CreateParts();
    CRect ChooseRect() const;
    bool PassMouseToPart(const Message& message) const;

    void OnSize(UINT, int cx, int cy);
    void OnPaint();
    void OnMouseMove(UINT, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT, CPoint);
    void OnActivateApp(WPARAM active, LPARAM);
    void DragGripTo(CPoint point);

    const COwnerComboBox& m_ownerCombo;
    const std::vector<OwnerComboItem> m_listCopy;
    CDropScrollBar m_scrollBar;
    CDropListBox m_listBox;
    CRect m_rcList;
    CRect m_rcScroll;
    CRect m_rcGrip;
    int m_nMaxWidth = 0;
    int m_nMaxHeight = 0;
    bool m_bResizing = false;
    int m_nResizeDX = 0; // from where the grip was taken to the right and bottom edges
    int m_nResizeDY = 0;
};
