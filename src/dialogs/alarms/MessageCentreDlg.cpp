#include "dialogs/alarms/MessageCentreDlg.h"

#include "host/Haldricu.h"
#include "uikit/popup/DlgMsgTip.h"

CMessageCentreDlg::CMessageCentreDlg(UINT resultMessage)
    : CFormDlg({.sendButton = IDC_BTN_OK, .sendCaption = Text::Ok}), m_resultMessage(resultMessage)
{
}

bool CMessageCentreDlg::RouteMessage(Message& message)
{
    if (message.id == WM_DESTROY)
        EndRequest();
    return MessageMap(this, message).OnMessage(m_resultMessage, [this](WPARAM, LPARAM) { OnResult(); })
           || CFormDlg::RouteMessage(message);
}

void CMessageCentreDlg::StartRequest(auto call, const auto& record)
{
    EndRequest();
    EnableControls(FALSE);
    call(&record, m_result.Expect(GetSafeHwnd(), m_resultMessage), ResultCallback, &m_hMC);

    // The library has not taken the request, so no result may ever come, and even Cancel would stay disabled.
    if (!m_hMC)
        EnableControls(TRUE);
}

void CMessageCentreDlg::Submit(const AlarmHandleRecord& record)
{
    StartRequest(VORLINK_MCSetDevHandleAlarm, record);
}

void CMessageCentreDlg::Submit(const Platform809Record& record)
{
    StartRequest(VORLINK_MCAck809Platform, record);
}

void CMessageCentreDlg::EndRequest()
{
    m_result.Cancel();
    if (const VorlinkHandle handle = std::exchange(m_hMC, 0))
        VORLINK_MCReleaseHandle(handle);
}

int WINAPI CMessageCentreDlg::ResultCallback(MCResultMessage* message, void* pUser)
{
    MessagePtr owned(message);
    if (CHandOver<MessagePtr>::Deliver(pUser, std::move(owned)))
        return TRUE;
    return owned ? VORLINK_MCReleaseMsg(owned.release()) : FALSE; // NOLINT(bugprone-use-after-move): it was refused
}

void CMessageCentreDlg::OnResult()
{
    const std::optional<MessagePtr> delivered = m_result.Take();
    if (!delivered)
        return;

    // No message at all is a failure without a code.
    const MessagePtr& message = *delivered;
    if (message && message->result == 0)
    {
        ReportSuccess();
        OnCancelPostClose();
    }
    else if (message)
    {
        ShowMsgTip(IDIRErrorString(message->result));
    }
    EnableControls(TRUE);
}

void CMessageCentreDlg::ReportSuccess()
{
    ShowMsgTipId(Text::CommandSucceeded);
}
