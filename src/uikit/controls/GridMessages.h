#pragma once

#include "classlib/Win32.h"

// From the grid list to its parent, with the row in wParam and the column in lParam.
inline const UINT WM_GRIDLIST_COMBO_SELECTION = RegisterWindowMessage(L"WM_GRIDLIST_COMBO_SELECTION");
inline const UINT WM_GRIDLIST_EDIT_END = RegisterWindowMessage(L"WM_GRIDLIST_EDIT_END"); // -1, -1 without an edit
inline const UINT WM_GRIDLIST_CHECKBOX_CLICKED = RegisterWindowMessage(L"WM_GRIDLIST_CHECKBOX_CLICKED");

// From the in-cell editors to the grid list.
inline const UINT WM_XCOMBOLIST_COMPLETE = RegisterWindowMessage(L"WM_XCOMBOLIST_COMPLETE");
inline const UINT WM_XCOMBOLIST_VK_ESCAPE = RegisterWindowMessage(L"WM_XCOMBOLIST_VK_ESCAPE");
inline const UINT WM_XEDIT_KILL_FOCUS = RegisterWindowMessage(L"WM_XEDIT_KILL_FOCUS");
inline const UINT WM_XEDIT_VK_ESCAPE = RegisterWindowMessage(L"WM_XEDIT_VK_ESCAPE");
inline const UINT WM_XEDIT_ERROR = RegisterWindowMessage(L"WM_XEDIT_ERROR"); // wParam: the text was refused
