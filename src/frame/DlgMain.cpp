#include "frame/DlgMain.h"

#include "frame/CommandTypes.h"
#include "host/Exports.h"
#include "resources/DeviceTreeIds.h"

namespace
{
// What the host keeps of its client area for its own border, title and foot.
constexpr int kHostBorder = 1;
constexpr int kHostTitle = 28;
constexpr int kHostFoot = 8;

constexpr int kGapBeforeDialog = 1;

bool HasWindow(const CWnd* window)
{
    return window && window->GetSafeHwnd();
}
} // namespace

bool CDlgMain::RouteMessage(Message& message)
{
    return MessageMap(this, message)
               .On<WM_CREATE>(&CDlgMain::OnCreate)
               .On<WM_DESTROY>(&CDlgMain::OnDestroy)
               .OnMessage(WM_DLGMAIN_CLOSE, &CDlgMain::OnCloseRequest)
               .OnMessage(WM_DLGMAIN_ALARM_HANDLED, &CDlgMain::OnAlarmHandled)
               .OnMessage(WM_DLGMAIN_CHECKPOST_ANSWER, &CDlgMain::OnCheckPostAnswer)
           || CDialog::RouteMessage(message);
}

int CDlgMain::OnCreate(const CREATESTRUCT&)
{
    if (Default() == -1)
        return -1;

    const CommandWindow window = CommandWindowOf(m_nCmdType);
    if (window.hasTree)
    {
        m_pDlgTree = MakeWindow<CDlgTree>();
        m_pDlgTree->Create(IDD_DEVICE_TREE, GetSafeHwnd());
        m_pDlgTree->ShowWindow(SW_SHOW);
    }
    if (window.makeDialog)
    {
        m_pCurDlg = window.makeDialog(m_nCmdType);
        m_pCurDlg->SetTree(m_pDlgTree.get());
        m_pCurDlg->Create(window.dialogTemplate, GetSafeHwnd());
        m_pCurDlg->ShowWindow(SW_SHOW);
    }
    return 0;
}

void CDlgMain::OnDestroy()
{
    Default();
    m_pCurDlg.reset(); // first, since it uses the tree
    m_pDlgTree.reset();
}

bool CDlgMain::LoadDevices(WPARAM w, LPARAM l)
{
    ShowWindow(SW_SHOW);
    return m_pDlgTree && m_pDlgTree->PostMessage(WM_DLGTREE_LOAD_DEVICES, w, l);
}

void CDlgMain::FitToParent()
{
    const HWND host = GetParent();
    if (!host)
        return;

    CRect room;
    ::GetClientRect(host, &room);
    MoveWindow({room.left + kHostBorder, room.top + kHostTitle, room.right - kHostBorder, room.bottom - kHostFoot});
    LayoutChildren();
    RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDlgMain::LayoutChildren()
{
    if (!HasWindow(m_pCurDlg.get()))
        return;

    const CSize dialog = m_pCurDlg->GetClientRect().Size();
    if (!m_pDlgTree)
    {
        m_pCurDlg->MoveWindow({CPoint(kGapBeforeDialog, 0), dialog});
    }
    else if (HasWindow(m_pDlgTree.get()))
    {
        const int height = GetClientRect().Height();
        const int treeWidth = m_pDlgTree->GetClientRect().Width();
        m_pDlgTree->MoveWindow({0, 0, treeWidth, height});
        m_pCurDlg->MoveWindow({CPoint(treeWidth + kGapBeforeDialog, 0), CSize(dialog.cx, height)});
    }
}

void CDlgMain::OnCloseRequest(WPARAM w, LPARAM l) const
{
    ::SendMessage(GetParent(), WM_CLOSE, w, l);
}

void CDlgMain::OnAlarmHandled(WPARAM w, LPARAM l) const
{
    ::SendMessage(GetParent(), WM_DLGMAIN_ALARM_HANDLED, w, l);
}

void CDlgMain::OnCheckPostAnswer(WPARAM w, LPARAM l) const
{
    ::SendMessage(GetParent(), WM_DLGMAIN_CHECKPOST_ANSWER, w, l);
}
