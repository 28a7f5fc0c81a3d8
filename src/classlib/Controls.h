#pragma once

#include "classlib/Wnd.h"

class CButton : public CWnd
{
public:
    BOOL Create(DWORD style, const CRect& rect, HWND parent, int id)
    {
        return CWnd::Create(WC_BUTTON, style, rect, parent, id);
    }

protected:
    virtual void DrawItem(const DRAWITEMSTRUCT& item) = 0;

    bool RouteMessage(Message& message) override
    {
        return MessageMap(this, message).On<Reflected(WM_DRAWITEM)>([this](const DRAWITEMSTRUCT& item) {
            DrawItem(item);
            return TRUE;
        });
    }
};

class CEdit : public CWnd
{
public:
    // Static, so that it also serves an edit without an object, and a thread that must not touch one.
    static void ShowBalloonTip(HWND edit, const wchar_t* title, const wchar_t* text, int icon)
    {
        EDITBALLOONTIP tip{sizeof tip, title, text, icon};
        ::SendMessage(edit, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip));
    }
};
