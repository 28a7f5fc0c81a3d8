#pragma once

#include "classlib/Dialog.h"
#include "classlib/Gdi.h"
#include "uikit/popup/WndPopoTitle.h"

// A modal dialog that draws its own frame and bars in the theme's colours. Its template is a POPUP_DIALOG, and its
// window text is the title. The bars are no tab stops: Escape does what the close button does.
class CDlgPopupBase : public CDialog
{
public:
    explicit CDlgPopupBase(UINT nIDTemplate, HWND parent = nullptr);

protected:
    // The bars exist, the template's controls not yet. The pop-up opens whatever the result.
    virtual int OnClientCreate(const CREATESTRUCT&) { return 0; }
    // Draws over the background, off screen.
    virtual void OnClientDraw(HDC) {}
    virtual void OnClientSize(UINT /*type*/, int /*cx*/, int /*cy*/) {}
    virtual void MoveChild(int x, int y, const CWnd& child);

    bool RouteMessage(Message& message) override;

private:
    CRect GetTitleBarRect() const;
    CRect GetBottomBarRect() const;

    int OnCreate(const CREATESTRUCT& creation);
    void OnSize(UINT type, int cx, int cy);
    void OnPaint();
    LRESULT OnNcHitTest();
    HBRUSH OnCtlColorStatic(HDC dc, HWND control);

    CWndPopoTitle m_titleBar;
    CWndPopoTitle m_bottomBar;
    CBrush m_controlBrush;
};
