#include "dialogs/areas/ShapeFormDlg.h"

#include "resources/AreasIds.h"
#include "uikit/popup/DlgMsgTip.h"

namespace
{
constexpr Caption kDetails{IDC_AREA_DETAILS_GROUP, Text::ItemDetails};
constexpr TimeField kEnd{
    .date = IDC_AREA_END_DATE, .time = IDC_AREA_END_TIME, .label = Text::EndTime, .start = TimeOfDay::LastSecond};
} // namespace

CShapeFormDlg::CShapeFormDlg(int command, Text selectCaption, TimeOfDay begin)
    : CFormDlg({.command = command}), m_selectCaption(selectCaption), m_begin{.date = IDC_AREA_BEGIN_DATE,
                                                                              .time = IDC_AREA_BEGIN_TIME,
                                                                              .label = Text::BeginTime,
                                                                              .start = begin}
{
}

bool CShapeFormDlg::RouteMessage(Message& message)
{
    return MessageMap(this, message).OnClicked(IDC_AREA_SELECT, &CShapeFormDlg::OnSelectShape)
           || CFormDlg::RouteMessage(message);
}

void CShapeFormDlg::DoDataExchange(CDataExchange& exchange)
{
    CFormDlg::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_AREA_SELECT, m_btnSelect);
}

BOOL CShapeFormDlg::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kDetails, m_begin, kEnd);
    KeepEnabled({m_begin.date, m_begin.time, kEnd.date, kEnd.time});

    m_btnSelect.SetImages();
    m_btnSelect.SetText(Localize(m_selectCaption));
    DisableWhileSending(IDC_AREA_SELECT);
    return TRUE;
}

bool CShapeFormDlg::RequireChosen(bool chosen)
{
    if (!chosen)
        ShowMsgTipId(Text::NoShapeChosen);
    return chosen;
}

bool CShapeFormDlg::RequireTimeOrder()
{
    return RequireBefore(m_begin, kEnd);
}

void CShapeFormDlg::SetTimeSpan(Json::Value& item) const
{
    JsonSetString(item, "BTM", TimeOf(m_begin));
    JsonSetString(item, "ETM", TimeOf(kEnd));
}
