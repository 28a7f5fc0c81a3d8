#include "channel/CallNameCmd.h"

#include "channel/Reply.h"
#include "host/HostContext.h"

CCallNameCmd g_CallNameCmd;

namespace
{
constexpr int kPositionQuery = 0x8201;
} // namespace

void CCallNameCmd::CallName(const char* devIdno)
{
    Close();
    m_szDevIdno = devIdno ? devIdno : "";

    const auto request = NormalCmdRequest::Write(m_szDevIdno.c_str(), kPositionQuery, nullptr);
    if (devIdno && request)
        m_hNormalCmd.Start(*request, NormalCmdCallback, this);
    else
        OnResult(kNotSent, nullptr);
}

void CCallNameCmd::Close()
{
    m_hNormalCmd.Close();
}

void WINAPI CCallNameCmd::NormalCmdCallback(int nErr, const char* pszJson, void* pUser)
{
    static_cast<const CCallNameCmd*>(pUser)->OnResult(nErr, pszJson);
}

void CCallNameCmd::OnResult(int nErr, const char* pszJson) const
{
    if (const CallNameResultCallback report = g_HostContext.m_pfnCallName)
        report(OutcomeOf(nErr, pszJson).value_or(nErr), m_szDevIdno.c_str(), g_HostContext.m_pCallNameParam);
}

void ExitCallNameCmd()
{
    g_CallNameCmd.Close();
}
