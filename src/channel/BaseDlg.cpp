#include "channel/BaseDlg.h"

#include "channel/Reply.h"
#include "classlib/Gdi.h"
#include "common/Language.h"
#include "host/Haldricu.h"
#include "resources/CommonIds.h"
#include "uikit/popup/DlgMsgTip.h"
#include "uikit/popup/Drawing.h"

namespace
{
constexpr UINT IDT_BASEDLG_SEND_NEXT = 0x100;
} // namespace

CBaseDlg::CBaseDlg() : CDialog(IDD_PLACEHOLDER) {}

bool CBaseDlg::RouteMessage(Message& message)
{
    return MessageMap(this, message)
               .OnMessage(WM_BASEDLG_SEND_NEXT, [this](WPARAM, LPARAM) { return OnSendNextDevice(); })
               .OnMessage(WM_BASEDLG_REPLY, [this](WPARAM, LPARAM) { OnReply(); })
               .On<WM_TIMER>(&CBaseDlg::OnTimer)
               .On<WM_DESTROY>(&CBaseDlg::OnDestroy)
           || (m_bWhiteBackground
               && MessageMap(this, message)
                      .On<WM_CTLCOLORSTATIC>(&CBaseDlg::OnCtlColor)
                      // The erasing would flash grey otherwise.
                      .OnMessage(WM_CTLCOLORDLG, [](WPARAM, LPARAM) { return GetStockObject(WHITE_BRUSH); })
                      .On<WM_PAINT>(&CBaseDlg::OnPaint))
           || CDialog::RouteMessage(message);
}

void CBaseDlg::Send(int command)
{
    // A check may show a tip, and the tree goes when the host closes the window meanwhile.
    if (!CheckInput() || !GetSafeHwnd())
        return;

    m_vecDevIdno = m_pTree->GetCheckedDevices();
    if (m_vecDevIdno.empty())
    {
        ShowMsgTipId(Text::NoTerminalChecked);
        return;
    }

    m_reply.Cancel(); // one that is already in the queue would count for the new command
    EnableControls(FALSE);
    m_nCommand = command;
    PostMessage(WM_BASEDLG_SEND_NEXT);
}

LRESULT CBaseDlg::OnSendNextDevice()
{
    StopCommand();
    if (m_vecDevIdno.empty())
    {
        EnableControls(TRUE);
        return -1;
    }

    const char* const devIdno = m_vecDevIdno.front();
    const Json::Value body = BuildRequest();
    const auto request = NormalCmdRequest::Write(devIdno, m_nCommand, &body);
    if (!request)
    {
        m_vecDevIdno.clear();
        ShowOutcome(Localize(Text::CommandTooLong));
        EnableControls(TRUE);
        return -1;
    }

    OnBeforeSend(devIdno);
    m_hNormalCmd.Start(*request, NormalCmdCallback, m_reply.Expect(GetSafeHwnd(), WM_BASEDLG_REPLY));
    return 0;
}

void WINAPI CBaseDlg::NormalCmdCallback(int nErr, const char* pszJson, void* pUser)
{
    CHandOver<Reply>::Deliver(pUser, {nErr, pszJson ? std::optional<std::string>(pszJson) : std::nullopt});
}

void CBaseDlg::OnReply()
{
    if (const std::optional<Reply> reply = m_reply.Take())
        OnCmdResult(reply->code, reply->text ? reply->text->c_str() : nullptr);
}

void CBaseDlg::OnCmdResult(int nErr, const char* pszJson)
{
    if (!m_pTree->m_bSingleDevice)
    {
        OnDeviceResult(nErr, pszJson);
        if (!m_vecDevIdno.empty())
            m_vecDevIdno.pop_front();
        ScheduleNextDevice(nErr);
        return;
    }

    if (nErr == 0)
    {
        OnSuccess();
        ShowOutcome(Localize(Text::CommandSucceeded));
    }
    else
    {
        ShowFailure(nErr, pszJson);
    }
    EnableControls(TRUE);
}

// Posted messages go before input and painting, so on a fast network an unbroken chain of them would freeze the
// host until the last terminal. A timer comes after both.
void CBaseDlg::ScheduleNextDevice(int nErr)
{
    if (HIWORD(GetQueueStatus(QS_INPUT | QS_PAINT | QS_TIMER)))
        SetTimer(IDT_BASEDLG_SEND_NEXT, USER_TIMER_MINIMUM);
    else
        PostMessage(WM_BASEDLG_SEND_NEXT, nErr);
}

std::optional<LRESULT> CBaseDlg::OnTimer(UINT id)
{
    if (id != IDT_BASEDLG_SEND_NEXT)
        return std::nullopt;
    KillTimer(id);
    PostMessage(WM_BASEDLG_SEND_NEXT);
    return 0;
}

void CBaseDlg::ShowFailure(int nErr, const char* pszJson)
{
    if (const std::optional<int> code = OutcomeOf(nErr, pszJson))
        ShowOutcome(IDIRErrorString(*code));
}

void CBaseDlg::ShowOutcome(const CString& text)
{
    if (text.IsEmpty())
        return;
    const HWND host = ::GetParent(GetParent());
    CDlgMsgTip tip(MSGTIP_OK, host);
    tip.SetText(text, L"");
    tip.DoModal();
}

void CBaseDlg::StopCommand()
{
    m_reply.Cancel();
    m_hNormalCmd.Close();
}

HBRUSH CBaseDlg::OnCtlColor(HDC dc, HWND control)
{
    Default();
    SetBkColor(dc, kWhite);
    // A read-only edit asks as a static too, but it scrolls, and transparent text would pile up in it.
    if (!(::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
        SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

void CBaseDlg::OnPaint()
{
    const CPaintDC dc(GetSafeHwnd());
    FillClientRect(dc, this, kWhite);
}

void CBaseDlg::OnDestroy()
{
    Default();
    StopCommand();
}

CString GetVehicleName(const char* pszDevIdno)
{
    const VehicleHandle vehicle = COMMONMGRVEHI_FindVehicleFromDev(pszDevIdno);
    const CString name = vehicle ? COMMONVEHICLE_GetDevStr(vehicle, VEHICLE_STR_DISPLAY_NAME) : CString();
    return name.IsEmpty() ? CString::FromAnsi(pszDevIdno) : name;
}
