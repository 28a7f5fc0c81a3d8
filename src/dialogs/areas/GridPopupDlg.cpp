#include "dialogs/areas/GridPopupDlg.h"

#include "classlib/RedrawPause.h"
#include "resources/AreasIds.h"
#include "resources/CommonIds.h"
#include "uikit/popup/DlgMsgTip.h"

namespace
{
constexpr int kSpareWidth = 12;
constexpr const wchar_t* kNewLine = L"\r\n";

XEDITPARAMS EditParamsOf(const CellRule& rule)
{
    return {.nMax = rule.range.max,
            .nMin = rule.range.min,
            .bValidate = true,
            .strBalloonTitle = Localize(Text::BalloonTitle),
            .strBalloonText = rule.rangeText ? Localize(Text::RangePrefix) + rule.rangeText : rule.range.Complaint(),
            .nLimit = rule.maxChars,
            .nKind = rule.decimal ? EDIT_KIND_DECIMAL : EDIT_KIND_DIGITS};
}
} // namespace

CGridPopupDlg::CGridPopupDlg(UINT nIDTemplate, const CString& title, std::span<const GridColumn> columns,
                             const CString& hint)
    : CDlgPopupBase(nIDTemplate), m_title(title), m_hint(hint), m_columns(columns)
{
    for (const GridColumn& column : columns)
        m_editParams.push_back(column.rule ? std::optional(EditParamsOf(*column.rule)) : std::nullopt);
}

CString CGridPopupDlg::PointHint()
{
    return Localize(Text::EditCoordinateHint) + kNewLine + Localize(Text::LatitudeSignHint) + kNewLine
           + Localize(Text::LongitudeSignHint);
}

CString CGridPopupDlg::AreaHint()
{
    return PointHint() + kNewLine + Localize(Text::SameHemispheres);
}

bool CGridPopupDlg::RouteMessage(Message& message)
{
    return MessageMap(this, message)
               .OnClicked(IDC_BTN_OK, &CGridPopupDlg::OnButtonOK)
               .OnClicked(IDC_BTN_CANCEL, &CGridPopupDlg::OnPopupCancel)
           || CDlgPopupBase::RouteMessage(message);
}

void CGridPopupDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, IDC_BTN_CANCEL, m_btnCancel);
    DDX_Control(exchange, IDC_BTN_OK, m_btnOK);
    DDX_Control(exchange, IDC_AREA_GRID, m_list);
}

BOOL CGridPopupDlg::OnInitDialog()
{
    CDlgPopupBase::OnInitDialog();
    SetWindowText(m_title);
    SetDlgItemText(GetSafeHwnd(), IDC_AREA_GRID_HINT, m_hint);
    m_btnOK.SetImages();
    m_btnOK.SetText(Localize(Text::Ok));
    m_btnCancel.SetImages();
    m_btnCancel.SetText(Localize(Text::Cancel));

    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.SetImageList(m_rowSpacer, LVSIL_SMALL);
    m_list.EnableToolTips();
    InitListColumns();

    const CRedrawPause pause(m_list);
    FillList();
    return TRUE;
}

void CGridPopupDlg::InitListColumns()
{
    const int width = (m_list.GetWindowRect().Width() - kSpareWidth) / static_cast<int>(m_columns.size());
    for (int index = 0; const GridColumn& column : m_columns)
        m_list.InsertColumn(index++, column.title.Resolve(), LVCFMT_CENTER, width);
}

int CGridPopupDlg::AddRow(std::initializer_list<CString> texts)
{
    const int row =
        m_list.InsertItem(m_list.GetItemCount(), m_list.m_crWindowText, m_list.m_crWindow, texts.begin()->GetString());
    for (int column = 0; const CString& text : texts)
    {
        if (column)
            m_list.SetItemText(row, column, text);
        if (const std::optional<XEDITPARAMS>& params = m_editParams[column])
        {
            m_list.SetEdit(row, column);
            m_list.SetEditParams(row, column, *params);
        }
        ++column;
    }
    return row;
}

MapPoint CGridPopupDlg::PointAt(int row, int latitudeColumn) const
{
    return {m_list.GetItemText(row, latitudeColumn), m_list.GetItemText(row, latitudeColumn + 1)};
}

MapPointList CGridPopupDlg::PointsIn(int latitudeColumn) const
{
    MapPointList points;
    for (int row = 0, rows = m_list.GetItemCount(); row < rows; ++row)
        points.push_back(PointAt(row, latitudeColumn));
    return points;
}

// The text also ends a hint, after a comma, and the blank that a language file gives it for that would indent a tip.
bool CGridPopupDlg::CheckSameHemisphere(bool same)
{
    if (!same)
        ShowMsgTip(Localize(Text::SameHemispheres).Trimmed());
    return same;
}

// A refused text keeps the pop-up open, or the operator would leave believing that it had been taken.
void CGridPopupDlg::OnButtonOK()
{
    if (m_list.EndEdit() && Accept())
        EndDialog(IDOK);
}
