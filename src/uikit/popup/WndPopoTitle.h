#pragma once

#include "uikit/popup/CxButton.h"

#include <optional>

// A pop-up's title bar, with its text and close button, or its bottom bar. Either one drags the pop-up.
class CWndPopoTitle : public CWnd
{
public:
    // Before the window is created.
    void SetBottom() { m_bottom = true; }

protected:
    bool RouteMessage(Message& message) override;

private:
    // Keeps the cursor, and with it the bar, within reach on the screen for as long as it exists.
    struct Drag : ::CNonCopyable
    {
        Drag();
        ~Drag();

        CPoint last; // on the screen
    };

    int OnCreate(const CREATESTRUCT&);
    void OnSize(UINT type, int cx, int cy);
    void OnPaint();
    void DrawTitleText(const CRect& bar, HDC dc) const;

    void OnLButtonDown(UINT keys, CPoint);
    void OnMouseMove(UINT keys, CPoint);
    void OnLButtonUp(UINT keys, CPoint);
    void AbandonDrag(WPARAM, LPARAM);
    void MoveParent(CPoint cursor);

    CCxButton m_btnClose;
    std::optional<Drag> m_drag;
    bool m_bottom = false;
};
