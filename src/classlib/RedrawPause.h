#pragma once

#include "classlib/Wnd.h"

// Keeps a control from laying itself out and painting after each one of many changes. Does not nest.
class CRedrawPause : CNonCopyable
{
public:
    explicit CRedrawPause(const CWnd& control) : m_control(control) { m_control.SendMessage(WM_SETREDRAW, FALSE); }
    ~CRedrawPause()
    {
        m_control.SendMessage(WM_SETREDRAW, TRUE);
        m_control.Invalidate();
    }

private:
    const CWnd& m_control;
};
