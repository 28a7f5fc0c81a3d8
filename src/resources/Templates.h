#pragma once

// The house style of the dialog templates, for the resource compiler alone.
//
// Controls stand in reading order, which is then the tab order. A field's label comes directly before the field:
// that is where screen readers look for it, and the forms too. Texts are set at run time from the language file.

#include <windows.h>

#include <commctrl.h>

#include "resources/CommonIds.h"

// clang-format off

// DS_CONTROL lets the host's Tab key pass through the window as if its controls were the host's own.
#define CHILD_DIALOG(width, height) \
    DIALOGEX 0, 0, width, height STYLE DS_SETFONT | DS_CONTROL | WS_CHILD EXSTYLE WS_EX_CONTROLPARENT FONT 8, "Tahoma"
#define COMMAND_FORM CHILD_DIALOG(394, 274)

// For CDlgPopupBase, whose bars cover the top 20 units and the bottom 7.
#define POPUP_DIALOG(width, height) DIALOGEX 0, 0, width, height STYLE DS_SETFONT | WS_POPUP | WS_SYSMENU FONT 8, "Tahoma"

// A row is 13 units high and placed by its top; the label and the hint are centred on it.
#define LABEL(id, x, y, width) RTEXT "", id, x, y, width, 13, SS_CENTERIMAGE | SS_NOPREFIX | NOT WS_GROUP
#define HINT(text, id, x, y, width) LTEXT text, id, x, y, width, 13, SS_CENTERIMAGE | SS_NOPREFIX | NOT WS_GROUP
#define TEXT_EDIT(id, x, y, width) EDITTEXT id, x, y, width, 13, ES_AUTOHSCROLL | WS_GROUP
#define NUMBER_EDIT(id, x, y, width) EDITTEXT id, x, y, width, 13, ES_AUTOHSCROLL | ES_NUMBER | WS_GROUP
#define MULTILINE_EDIT(id, x, y, width, height) \
    EDITTEXT id, x, y, width, height, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_GROUP
#define DROP_LIST(id, x, y, width) COMBOBOX id, x, y, width, 140, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP
#define CHECK_BOX(id, x, y, width) AUTOCHECKBOX "", id, x, y, width, 13, WS_TABSTOP | WS_GROUP
#define FIRST_RADIO(id, x, y, width) AUTORADIOBUTTON "", id, x, y, width, 13, WS_TABSTOP | WS_GROUP
#define NEXT_RADIO(id, x, y, width) AUTORADIOBUTTON "", id, x, y, width, 13, NOT WS_TABSTOP
#define GROUP_BOX(id, x, y, width, height) GROUPBOX "", id, x, y, width, height, WS_GROUP
#define DATE_PICKER(id, x, y, width) \
    CONTROL "", id, "SysDateTimePick32", DTS_SHORTDATECENTURYFORMAT | DTS_RIGHTALIGN | WS_TABSTOP | WS_GROUP, x, y, width, 13
#define TIME_PICKER(id, x, y, width) \
    CONTROL "", id, "SysDateTimePick32", DTS_TIMEFORMAT | WS_TABSTOP | WS_GROUP, x, y, width, 13

// An image button takes the size of its picture; 50 by 15 units are the usual 75 by 24 pixels.
#define IMAGE_BUTTON(id, x, y) PUSHBUTTON "", id, x, y, 50, 15, WS_GROUP
#define FORM_BUTTONS(send) IMAGE_BUTTON(send, 278, 252) IMAGE_BUTTON(IDC_BTN_CANCEL, 336, 252)

// clang-format on
