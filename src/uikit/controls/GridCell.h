#pragma once

#include "classlib/Win32.h"
#include "uikit/controls/EditParams.h"

#include <memory>
#include <vector>

using CStringArray = std::vector<CString>;

enum CellCheck : int
{
    CELL_NO_CHECKBOX = -1,
    CELL_UNCHECKED = 0,
    CELL_CHECKED = 1,
};

// All that a cell of the grid list has besides its text. After changing its look, call UpdateSubItem.
struct GRIDCELLDATA
{
    bool bEnabled = true; // the first cell's speaks for the whole row
    bool bBold = false;
    bool bModified = false; // by the user; the list never clears it
    bool bCombo = false;
    bool bEdit = false;
    bool bShowProgress = false;
    bool bShowProgressText = true;

    int nCheckedState = CELL_NO_CHECKBOX;
    int nImage = -1; // in the list's small image list
    int nProgressPercent = 0;
    int nComboListHeight = 10; // entries shown at once
    int nInitialComboSel = -1; // replaces the text when the drop-down next opens, once
    COLORREF crText = GetSysColor(COLOR_WINDOWTEXT);
    COLORREF crBackground = GetSysColor(COLOR_WINDOW);

    CString strToolTip;
    CString strProgressText;                       // may hold one integer conversion, for the percentage
    const CStringArray* psaComboStrings = nullptr; // the caller's, and must last as long as the row
    std::shared_ptr<const XEDITPARAMS> editParams; // null for the defaults
    DWORD_PTR dwItemData = 0;                      // the caller's

    CString ProgressText() const;
};
