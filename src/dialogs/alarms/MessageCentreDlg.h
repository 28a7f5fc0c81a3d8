#pragma once

#include "dialogs/form/FormDlg.h"
#include "host/Vorlink.h"

#include <memory>

// The dialogs that send one record to the message centre, not a command to terminals, and close when it is accepted.
class CMessageCentreDlg : public CFormDlg
{
protected:
    // The message is the one that tells this window of a result.
    explicit CMessageCentreDlg(UINT resultMessage);

    void Submit(const AlarmHandleRecord& record);
    void Submit(const Platform809Record& record);

    // Tells the operator. The window is closed afterwards.
    virtual void ReportSuccess();

private:
    struct MessageReleaser
    {
        void operator()(MCResultMessage* message) const { VORLINK_MCReleaseMsg(message); }
    };
    using MessagePtr = std::unique_ptr<MCResultMessage, MessageReleaser>;

    static int WINAPI ResultCallback(MCResultMessage* message, void* pUser);

    void StartRequest(auto call, const auto& record);
    void EndRequest();
    void OnResult();

    Json::Value BuildRequest() final { return {}; }
    bool RouteMessage(Message& message) final;

    const UINT m_resultMessage;
    CHandOver<MessagePtr> m_result;
    VorlinkHandle m_hMC = 0;
};
