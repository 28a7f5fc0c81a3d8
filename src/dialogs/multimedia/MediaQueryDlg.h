#pragma once

#include "dialogs/form/FormDlg.h"

// The controls whose ids differ between the templates.
struct MediaQueryIds
{
    int channel;
    int beginDate;
    int beginTime;
    int endDate;
    int endTime;
};

// A form that picks stored media by channel, type, event and time span.
class CMediaQueryDlg : public CFormDlg
{
protected:
    CMediaQueryDlg(const FormSpec& spec, const MediaQueryIds& ids);

    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;

    const NumberField m_channel;
    const TimeField m_begin;
    const TimeField m_end;
};
