#pragma once

#include "classlib/Wnd.h"

// A tool tip for a window whose tool depends on where the pointer is.
class CToolTipCtrl : public CWnd
{
public:
    BOOL Create(HWND owner)
    {
        return CWnd::Create(TOOLTIPS_CLASS, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, {}, owner, 0, WS_EX_TOPMOST);
    }

    // Replaces the tool. One of another id starts the tip's delay afresh.
    void SetTool(const std::optional<TOOLINFO>& tool)
    {
        if (m_tool && tool && m_tool->uId == tool->uId)
            return;
        if (m_tool)
            SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&*m_tool));
        m_tool = tool;
        if (m_tool)
            SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&*m_tool));
    }

    void RelayEvent(HWND window, const Message& mouse) const
    {
        MSG event{window, mouse.id, mouse.wParam, mouse.lParam, static_cast<DWORD>(GetMessageTime()), MessagePoint()};
        SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&event));
    }

    // Where on the screen the pointer was when the current message was queued.
    static CPoint MessagePoint() { return UnpackPoint(GetMessagePos()); }

private:
    std::optional<TOOLINFO> m_tool;
};
