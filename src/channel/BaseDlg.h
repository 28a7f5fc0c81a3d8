#pragma once

#include "channel/HandOver.h"
#include "channel/NormalCmd.h"
#include "classlib/Dialog.h"
#include "devicetree/DlgTree.h"

#include <json/value.h>

#include <optional>
#include <string>

constexpr UINT WM_BASEDLG_SEND_NEXT = WM_USER + 0x100;
constexpr UINT WM_BASEDLG_REPLY = WM_USER + 0x101;

// The road of a command: to each ticked terminal in turn, and from its reply to what the operator is told.
// Everything but NormalCmdCallback runs on the window's thread.
class CBaseDlg : public CDialog
{
public:
    CBaseDlg();

    // Before the window is created.
    void SetTree(CDlgTree* pTree) { m_pTree = pTree; }

protected:
    // Sends the JT/T 808 message with this id, in place of any command that is still running.
    void Send(int command);

    // FALSE stops the send; the dialog has told the operator why.
    virtual BOOL CheckInput() { return TRUE; }
    virtual void EnableControls(BOOL bEnable) = 0;
    // Asked anew for each terminal.
    virtual Json::Value BuildRequest() = 0;
    // The body has been built and fits: the request goes out next.
    virtual void OnBeforeSend(const char* /*pszDevIdno*/) {}

    // An override takes over the whole of the reply's handling, enabling the controls included.
    virtual void OnCmdResult(int nErr, const char* pszJson);
    // With several terminals, for each reply; no tip is shown.
    virtual void OnDeviceResult(int /*nErr*/, const char* /*pszJson*/) {}
    // With one terminal, before the success tip.
    virtual void OnSuccess() {}

    // Nothing is shown for a failure whose reply is missing or does not parse.
    void ShowFailure(int nErr, const char* pszJson);

    bool RouteMessage(Message& message) override;

    CDlgTree* m_pTree = nullptr;
    bool m_bWhiteBackground = true;

private:
    struct Reply
    {
        int code;
        std::optional<std::string> text;
    };

    static void WINAPI NormalCmdCallback(int nErr, const char* pszJson, void* pUser);

    LRESULT OnSendNextDevice();
    void OnReply();
    void ScheduleNextDevice(int nErr);
    void ShowOutcome(const CString& text);
    void StopCommand();

    std::optional<LRESULT> OnTimer(UINT id);
    HBRUSH OnCtlColor(HDC dc, HWND control);
    void OnPaint();
    void OnDestroy();

    CNormalCmd m_hNormalCmd;
    CHandOver<Reply> m_reply;
    DeviceIdnoList m_vecDevIdno; // the first is the terminal of the request in flight
    int m_nCommand = -1;
};

// The display name of the vehicle that carries a terminal, or else the IDNO itself.
CString GetVehicleName(const char* pszDevIdno);
