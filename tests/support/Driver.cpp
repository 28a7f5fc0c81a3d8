/*
 * Turns what an operator does and sees into window messages and queries, with controls named by
 * their dialog ids. An action on a control looks it up through Usable, which records a failure if
 * it can't be operated, and then runs on the window thread. Queries go through Control, which asks
 * only that the control exists, so hidden and disabled ones can be read too. The free functions
 * find the modal window on top, read its text and press its buttons.
 */
#include "support/Driver.h"

#include "resources/CommonIds.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include <algorithm>
#include <cstring>

namespace
{
void FocusAndSelectAll(HWND edit)
{
    WatchBalloons(edit);
    SetFocus(edit);
    Edit_SetSel(edit, 0, -1);
}

void PutOnClipboard(HWND owner, const std::wstring& text)
{
    // The extra character is the terminator that CF_UNICODETEXT needs: "12" takes (2 + 1) * 2 = 6
    // bytes.
    const size_t size = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), text.c_str(), size);
    GlobalUnlock(block);

    // Wine's bridge to the X clipboard opens it now and then.
    while (!OpenClipboard(owner))
        SwitchToThread();
    EmptyClipboard();
    // Once this succeeds the system owns the block, so it must not be freed here.
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}
} // namespace

HWND DialogDriver::Control(int id) const
{
    const HWND control = GetDlgItem(window, id);
    EXPECT_NE(control, nullptr) << "There is no control " << id;
    return control;
}

HWND DialogDriver::Usable(int id) const
{
    const HWND control = Control(id);
    // A modal dialog disables its owner, so a control can be enabled itself and still be out of
    // reach; the state of its root window shows that.
    const bool usable =
        IsWindowVisible(control) && IsWindowEnabled(control) && IsWindowEnabled(GetAncestor(control, GA_ROOT));
    EXPECT_TRUE(usable) << "Control " << id << " is hidden, disabled or behind a modal window";
    return usable ? control : nullptr;
}

DialogDriver& DialogDriver::Type(int edit, const std::wstring& text)
{
    ui::Act([control = Usable(edit), text] {
        FocusAndSelectAll(control);
        // Deletes the selected old text, so that the characters replace it. Each WM_CHAR goes
        // through the edit's own input handling, so a length limit or a digits-only style applies
        // as it does to typed keys.
        SendMessage(control, WM_CLEAR, 0, 0);
        for (const wchar_t character : text)
            SendMessage(control, WM_CHAR, character, 0);
    });
    return *this;
}

DialogDriver& DialogDriver::Paste(int edit, const std::wstring& text)
{
    ui::Act([control = Usable(edit), text] {
        FocusAndSelectAll(control);
        PutOnClipboard(GetAncestor(control, GA_ROOT), text);
        SendMessage(control, WM_PASTE, 0, 0);
    });
    return *this;
}

DialogDriver& DialogDriver::Leave()
{
    ui::Act([] { SetFocus(nullptr); });
    return *this;
}

DialogDriver& DialogDriver::Tick(int box, bool ticked)
{
    // A press toggles the box, so one that already has the wanted state is left alone.
    return IsTicked(box) == ticked ? *this : Press(box);
}

DialogDriver& DialogDriver::Choose(int combo, const std::wstring& item)
{
    const Texts items = ItemsOf(combo);
    // A missing item gives the position after the last, 3 in a list of three, which fails the
    // check below.
    const auto position = std::ranges::find(items, item) - items.begin();
    EXPECT_LT(position, std::ssize(items)) << "Combo box " << combo << " does not offer " << item;
    ui::Act([dialog = window, control = Usable(combo), combo, position] {
        SetFocus(control);
        ComboBox_SetCurSel(control, position);
        // CB_SETCURSEL doesn't notify the parent, so the dialog is sent the message that a choice
        // by hand would cause.
        FORWARD_WM_COMMAND(dialog, combo, control, CBN_SELCHANGE, SendMessage);
    });
    return *this;
}

DialogDriver& DialogDriver::Pick(int datePicker, int timePicker, const SYSTEMTIME& moment)
{
    for (const int picker : {datePicker, timePicker})
        ui::Act([control = Usable(picker), moment] { DateTime_SetSystemtime(control, GDT_VALID, &moment); });
    return *this;
}

DialogDriver& DialogDriver::Press(int button)
{
    ui::Act([control = Usable(button)] { SendMessage(control, BM_CLICK, 0, 0); });
    return *this;
}

DialogDriver& DialogDriver::Send()
{
    return Press(SendButton());
}

int DialogDriver::SendButton() const
{
    // The first id present wins. IDC_BTN_OK is returned unchecked; if the dialog lacks that too,
    // Press reports it through Control.
    for (const int button : {IDC_BTN_SEND, IDC_BTN_GET})
    {
        if (GetDlgItem(window, button))
            return button;
    }
    return IDC_BTN_OK;
}

std::wstring DialogDriver::TextOf(int control) const
{
    return TextOfWindow(Control(control));
}

Texts DialogDriver::ItemsOf(int combo) const
{
    return ui::Call([control = Control(combo)] {
        Texts items;
        // Each string is made exactly as long as its item, and the terminator that the combo box
        // writes falls on the string's own.
        for (int item = 0; item < ComboBox_GetCount(control); ++item)
            ComboBox_GetLBText(control, item, items.emplace_back(ComboBox_GetLBTextLen(control, item), L'\0').data());
        return items;
    });
}

std::vector<Texts> DialogDriver::RowsOf(int list) const
{
    return ui::Call([control = Control(list)] {
        std::vector<Texts> rows(ListView_GetItemCount(control));
        const int columns = Header_GetItemCount(ListView_GetHeader(control));
        for (int row = 0; row < std::ssize(rows); ++row)
        {
            for (int column = 0; column < columns; ++column)
            {
                // A longer cell text is cut at 2047 characters, which leaves room for the
                // terminator.
                wchar_t text[2048]{};
                ListView_GetItemText(control, row, column, text, ARRAYSIZE(text));
                rows[row].emplace_back(text);
            }
        }
        return rows;
    });
}

bool DialogDriver::IsTicked(int button) const
{
    return ui::Call([control = Control(button)] { return Button_GetCheck(control) == BST_CHECKED; });
}

bool DialogDriver::IsEnabled(int control) const
{
    return IsWindowEnabled(Control(control));
}

bool DialogDriver::IsVisible(int control) const
{
    return IsWindowVisible(Control(control));
}

bool DialogDriver::IsReadOnly(int edit) const
{
    return GetWindowLong(Control(edit), GWL_STYLE) & ES_READONLY;
}

bool DialogDriver::HasFocus(int control) const
{
    // GetFocus answers only for the calling thread, so it has to run on the window thread.
    return ui::Call(GetFocus) == Control(control);
}

std::vector<int> DialogDriver::Inputs(bool enabled) const
{
    return ui::Call([&] {
        std::vector<int> ids;
        for (HWND control = GetFirstChild(window); control; control = GetNextSibling(control))
        {
            // Usually just one radio button of a group is a tab stop, so the others are recognised
            // by their dialog code.
            const bool input = GetWindowLong(control, GWL_STYLE) & WS_TABSTOP
                               || SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON;
            // Visibility isn't looked at, so hidden controls are listed as well.
            if (input && (IsWindowEnabled(control) != FALSE) == enabled)
                ids.push_back(GetDlgCtrlID(control));
        }
        return ids;
    });
}

std::vector<int> DialogDriver::EnabledInputs() const
{
    return Inputs(true);
}

std::vector<int> DialogDriver::DisabledInputs() const
{
    return Inputs(false);
}

HWND TopModal()
{
    return ui::Call([] {
        HWND found = nullptr;
        const WNDENUMPROC look = [](HWND window, LPARAM result) -> BOOL {
            // #32770 is the system's dialog class. A dialog with another modal window over it is
            // disabled, so the enabled one is on top. Returning FALSE ends the enumeration at the
            // first match.
            const bool modal = HasClass(window, L"#32770") && IsWindowVisible(window) && IsWindowEnabled(window);
            if (modal)
                *reinterpret_cast<HWND*>(result) = window;
            return !modal;
        };
        EnumThreadWindows(GetCurrentThreadId(), look, reinterpret_cast<LPARAM>(&found));
        return found;
    });
}

DialogDriver Popup()
{
    const HWND popup = TopModal();
    EXPECT_NE(popup, nullptr) << "No modal window is open";
    if (popup)
        WatchBalloons(popup);
    return DialogDriver(popup);
}

std::wstring CloseTip(int button)
{
    DialogDriver tip = Popup();
    if (!tip.window)
        return L"(no tip)";
    // The text is read before the press, which may destroy the window.
    std::wstring text = PaintedParagraph(tip.window);
    tip.Press(button);
    return text;
}

Balloon ErrorBalloon(int edit, const std::wstring& text)
{
    return {edit, Say(Text::BalloonTitle), text, TTI_ERROR};
}

Balloon RangeBalloon(int edit, const std::wstring& range)
{
    return ErrorBalloon(edit, Say(Text::RangePrefix) + range);
}

std::wstring TextOfWindow(HWND window)
{
    return ui::Call([window] {
        // Leaves room for the terminator, which GetWindowText writes but doesn't count: "Bus" gets
        // 4 characters and is cut back to 3.
        std::wstring text(GetWindowTextLength(window) + 1, L'\0');
        text.resize(GetWindowText(window, text.data(), static_cast<int>(text.size())));
        return text;
    });
}

bool HasClass(HWND window, const wchar_t* className)
{
    wchar_t name[64]{};
    GetClassName(window, name, ARRAYSIZE(name));
    // Window class names ignore case, and so does this comparison. If GetClassName fails, the name
    // stays empty and matches no real class.
    return lstrcmpi(name, className) == 0;
}

HWND FindDescendant(HWND ancestor, const wchar_t* className)
{
    // Goes depth first: a child's whole subtree is searched before its next sibling, so a deep
    // match can come before a shallower one.
    for (HWND child = GetFirstChild(ancestor); child; child = GetNextSibling(child))
    {
        if (const HWND found = HasClass(child, className) ? child : FindDescendant(child, className))
            return found;
    }
    return nullptr;
}
