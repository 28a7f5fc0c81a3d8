#pragma once

// Ways to see what leaves no trace in a window under Wine.

#include "support/GdiObjects.h"

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

// Puts a function in the place of one that a module imports, and returns the one before.
void* ReplaceImport(HMODULE module, const char* name, void* replacement);

// Has a module's DrawText calls reported to PaintedParagraph.
void WatchDrawnTexts(HMODULE module);
// Repaints the window and returns the word-wrapped text that it drew.
std::wstring PaintedParagraph(HWND window);

struct Balloon
{
    int edit;
    std::wstring title;
    std::wstring text;
    int icon = 0;

    bool operator==(const Balloon&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Balloon& balloon);

// Watches the window, if it is an edit, and all the edits inside it.
void WatchBalloons(HWND window);
// The balloons asked for since the last call.
std::vector<Balloon> TakeBalloons();
