#pragma once

#include "classlib/Geometry.h"

#include <vector>

// One of the dialogs that make up a command window, for a bare one to be its like.
struct Pattern
{
    const wchar_t* dialogTemplate;
    CRect place;
    std::vector<Pattern> children;
};

// The frame of each command type, by type.
std::vector<Pattern> TakePatterns();

// The same templates in the same places, with none of the module's code behind them.
void CreateBare(const Pattern& pattern, HWND parent);
