#pragma once

#include "classlib/Geometry.h"

// Themed falls back to classic where the visual style has nothing to draw with.
enum class ComboLook
{
    Classic,
    Themed,
};

enum class DropButtonState
{
    Normal,
    Hot,
    Pressed,
};

ComboLook DesktopComboLook();

// Draws the border around the client area and the drop button, and returns the button's rectangle.
CRect DrawComboFrame(ComboLook look, HWND window, HDC dc, const CRect& client, DropButtonState state);
void DrawSizeGrip(ComboLook look, HWND window, HDC dc, CRect grip);
