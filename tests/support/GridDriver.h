#pragma once

#include "support/Spies.h"

#include <string>
#include <vector>

// The operator at a grid list, with the real mouse. A cell is scrolled into view before it is clicked.
class GridDriver
{
public:
    explicit GridDriver(HWND list) : window(list) {}

    GridDriver& ClickBox(int row, int column);
    // Replaces the cell's text in its editor, and leaves the editor open.
    GridDriver& Type(int row, int column, const std::wstring& text);
    // The same, and then Enter.
    GridDriver& Edit(int row, int column, const std::wstring& text);
    // Opens the cell's drop-down and clicks the entry. The choice ends with whatever is clicked next.
    GridDriver& Choose(int row, int column, const std::wstring& entry);

    std::vector<int> TickedRows(int column) const;

    HWND window;

private:
    void ClickCell(int row, int column) const;
};

// Waits for the next balloon: a cell's editor has another thread send it.
Balloon AwaitBalloon();
