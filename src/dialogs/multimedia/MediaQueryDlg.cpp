#include "dialogs/multimedia/MediaQueryDlg.h"

#include "dialogs/multimedia/MediaFields.h"

CMediaQueryDlg::CMediaQueryDlg(const FormSpec& spec, const MediaQueryIds& ids)
    : CFormDlg(spec), m_channel{.edit = ids.channel,
                                .label = Text::Channel,
                                .maxChars = 3,
                                .range = kByteRange,
                                .start = L"1"},
      m_begin{.date = ids.beginDate, .time = ids.beginTime, .label = Text::MediaBeginTime},
      m_end{.date = ids.endDate, .time = ids.endTime, .label = Text::EndTime, .start = TimeOfDay::LastSecond}
{
}

BOOL CMediaQueryDlg::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(m_channel, kMediaType, kEventCode, m_begin, m_end);
    return TRUE;
}

BOOL CMediaQueryDlg::CheckInput()
{
    return RequireFilled({m_channel});
}

Json::Value CMediaQueryDlg::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "CHID", NumberOf(m_channel));
    JsonSetInt(body, "METY", ValueOf(kMediaType));
    JsonSetInt(body, "EVCO", ValueOf(kEventCode));
    JsonSetString(body, "BTM", TimeOf(m_begin));
    JsonSetString(body, "ETM", TimeOf(m_end));
    return body;
}
