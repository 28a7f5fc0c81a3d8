#include "uikit/controls/ComboLook.h"

#include "uikit/controls/ControlDrawing.h"
#include "uikit/controls/VisualStyles.h"

#include <vssym32.h>

namespace
{
CRect ButtonOf(const CRect& client, int border)
{
    return CRect(client.right - GetSystemMetrics(SM_CXVSCROLL), client.top, client.right, client.bottom)
        .Deflated(border, border);
}

CRect DrawThemedFrame(const CTheme& theme, HDC dc, const CRect& client, DropButtonState state)
{
    const COLORREF border = theme.GetColor(CP_DROPDOWNBUTTON, CBXS_NORMAL, TMT_BORDERCOLOR).value_or(RGB(0, 0, 0));
    Draw3dRect(dc, client, border, border);

    constexpr int kThemeStates[] = {CBXS_NORMAL, CBXS_HOT, CBXS_PRESSED};
    const CRect button = ButtonOf(client, 1);
    theme.DrawBackground(dc, CP_DROPDOWNBUTTON, kThemeStates[static_cast<int>(state)], button);
    return button;
}

CRect DrawClassicFrame(HDC dc, const CRect& client, DropButtonState state)
{
    Draw3dRect(dc, client, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT));
    Draw3dRect(dc, client.Deflated(1, 1), GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));

    CRect button = ButtonOf(client, 2);
    const UINT pushed = state == DropButtonState::Pressed ? DFCS_PUSHED | DFCS_FLAT : 0;
    DrawFrameControl(dc, &button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | pushed);
    return button;
}
} // namespace

ComboLook DesktopComboLook()
{
    return IsThemed() ? ComboLook::Themed : ComboLook::Classic;
}

CRect DrawComboFrame(ComboLook look, HWND window, HDC dc, const CRect& client, DropButtonState state)
{
    if (look == ComboLook::Themed)
    {
        if (const CTheme theme(window, L"COMBOBOX"); theme)
            return DrawThemedFrame(theme, dc, client, state);
    }
    return DrawClassicFrame(dc, client, state);
}

void DrawSizeGrip(ComboLook look, HWND window, HDC dc, CRect grip)
{
    if (look == ComboLook::Themed)
    {
        if (const CTheme theme(window, L"SCROLLBAR"); theme)
        {
            theme.DrawBackground(dc, SBP_LOWERTRACKVERT, SCRBS_NORMAL, grip);
            theme.DrawBackground(dc, SBP_SIZEBOX, SZB_RIGHTALIGN, grip);
            return;
        }
    }
    DrawFrameControl(dc, &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}
