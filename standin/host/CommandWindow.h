#pragma once

#include "Catalogue.h"
#include "Module.h"
#include "Tasks.h"
#include "Traffic.h"
#include "classlib/Dialog.h"

// The host's window around one frame of the module. It draws its own title, in the margin that the frame leaves.
class CCommandWindow : public CDialog
{
public:
    CCommandWindow(const CModule& module, CTrafficView& traffic) : m_module(module), m_traffic(traffic) {}

    // Near the given place, and on the screen.
    bool Open(const CommandWindowName& name, const haldricu::VehicleSummary& vehicle, HWND owner, CPoint at);

protected:
    bool RouteMessage(Message& message) override;

private:
    static void WINAPI OnDataTaken(WPARAM window, int);

    void Place(int type, CPoint at) const;
    void HandOverTask(CommandType type, const haldricu::VehicleSummary& vehicle);
    CRect TitleRect() const;
    CRect CloseRect() const;

    void OnPaint() const;
    void DrawCloseButton(HDC dc) const;
    LRESULT OnHitTest(WPARAM, LPARAM position) const;
    void OnButtonDown(UINT, CPoint point) const;
    void OnButtonUp(UINT, CPoint point);
    void OnClose(WPARAM w, LPARAM l);
    void OnDestroy();

    const CModule& m_module;
    CTrafficView& m_traffic;
    Task m_task;
    CDlgMain* m_frame = nullptr;
};
