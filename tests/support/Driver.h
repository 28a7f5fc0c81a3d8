#pragma once

// The operator's hands and eyes. Every action waits until the windows have come to rest, and fails the test
// where an operator could not have done it: on a control that is missing, hidden, disabled or behind a modal window.

#include "support/Module.h"
#include "support/Spies.h"
#include "support/UiThread.h"

#include <commctrl.h>

#include <string>
#include <vector>

using Texts = std::vector<std::wstring>;

// Any dialog: a form, the tree or a pop-up.
class DialogDriver
{
public:
    explicit DialogDriver(HWND dialog = nullptr) : window(dialog) {}

    // Replace the edit's text, key by key or through the clipboard. The focus stays in it.
    DialogDriver& Type(int edit, const std::wstring& text);
    DialogDriver& Paste(int edit, const std::wstring& text);
    // Takes the focus out of whichever control has it.
    DialogDriver& Leave();
    DialogDriver& Tick(int box, bool ticked = true);
    DialogDriver& Choose(int combo, const std::wstring& item);
    // {year, month, 0, day, hour, minute, second}
    DialogDriver& Pick(int datePicker, int timePicker, const SYSTEMTIME& moment);
    // A push button or a radio button.
    DialogDriver& Press(int button);
    DialogDriver& Send();

    // Whichever of the send, get and OK buttons the dialog has.
    int SendButton() const;
    HWND Control(int id) const;
    std::wstring TextOf(int control) const;
    Texts ItemsOf(int combo) const;
    std::vector<Texts> RowsOf(int list) const;
    bool IsTicked(int button) const;
    bool IsEnabled(int control) const;
    bool IsVisible(int control) const;
    bool IsReadOnly(int edit) const;
    bool HasFocus(int control) const;
    // The tab stops and radio buttons that are enabled, or not, in template order.
    std::vector<int> EnabledInputs() const;
    std::vector<int> DisabledInputs() const;

    HWND window;

private:
    HWND Usable(int id) const;
    std::vector<int> Inputs(bool enabled) const;
};

// The modal window on top, or null.
HWND TopModal();
// The same, which must exist.
DialogDriver Popup();
// Reads the tip on top and presses one of its buttons. Fails the test when there is no tip.
std::wstring CloseTip(int button = IDOK);

// The balloon that a form shows with this text, and the one for a value outside a range such as "0~255".
Balloon ErrorBalloon(int edit, const std::wstring& text);
Balloon RangeBalloon(int edit, const std::wstring& range);

std::wstring TextOfWindow(HWND window);
bool HasClass(HWND window, const wchar_t* className);
// Searches at any depth.
HWND FindDescendant(HWND ancestor, const wchar_t* className);
