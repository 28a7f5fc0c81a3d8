#pragma once

#include "dialogs/alarms/MessageCentreDlg.h"

// Answers the question with which a superior platform checks that somebody is at the post.
class CDlgCheckPost : public CMessageCentreDlg
{
public:
    CDlgCheckPost();

private:
    BOOL OnInitDialog() override;
    void OnSend() override;
    void ReportSuccess() override;

    Platform809Record m_CheckPost{}; // a copy: the host may get the next question while this one is being answered
};
