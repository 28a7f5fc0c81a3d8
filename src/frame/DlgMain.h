#pragma once

#include "channel/BaseDlg.h"
#include "devicetree/DlgTree.h"

// The frame of one command window: the device tree on the left, the type's dialog on the right.
class CDlgMain : public CDialog
{
public:
    explicit CDlgMain(int nCmdType) : m_nCmdType(nCmdType) {}

    void FitToParent();
    // Shows the frame and has the tree fill itself and then call the host. False when there is no tree to do so.
    bool LoadDevices(WPARAM w, LPARAM l);

private:
    bool RouteMessage(Message& message) override;

    int OnCreate(const CREATESTRUCT&);
    void OnDestroy();
    void OnCloseRequest(WPARAM w, LPARAM l) const;
    void OnAlarmHandled(WPARAM w, LPARAM l) const;
    void OnCheckPostAnswer(WPARAM w, LPARAM l) const;

    void LayoutChildren();

    const int m_nCmdType;
    WindowPtr<CDlgTree> m_pDlgTree;
    WindowPtr<CBaseDlg> m_pCurDlg;
};
