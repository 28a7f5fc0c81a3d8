#pragma once

#include "classlib/String.h"

enum EditKind : int
{
    EDIT_KIND_DIGITS = 0,
    EDIT_KIND_DECIMAL = 1, // signed
};

// What a cell's editor accepts, and what it says when it refuses.
struct XEDITPARAMS
{
    int nMax = 0;
    int nMin = 0;
    bool bValidate = false;
    CString strBalloonTitle;
    CString strBalloonText;
    int nLimit = 10;              // characters
    int nKind = EDIT_KIND_DIGITS; // a value that is no EditKind takes any form

    // The empty text counts as 0.
    bool Accepts(std::wstring_view text) const;

    bool operator==(const XEDITPARAMS&) const = default;
};
