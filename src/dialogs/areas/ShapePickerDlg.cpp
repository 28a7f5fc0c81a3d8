#include "dialogs/areas/ShapePickerDlg.h"

namespace
{
constexpr int kNameCell = 0;
constexpr GridColumn kChooserColumns[]{kNameColumn, {Text::PointCount}};
} // namespace

bool CShapePickerDlg::RouteMessage(Message& message)
{
    return MessageMap(this, message).OnMessage(WM_GRIDLIST_CHECKBOX_CLICKED, [this](WPARAM row, LPARAM) {
        OnCheckboxClicked(static_cast<int>(row));
    }) || CGridPopupDlg::RouteMessage(message);
}

void CShapePickerDlg::AddShapeRow(std::initializer_list<CString> texts)
{
    ShowTick(AddRow(texts), false);
}

void CShapePickerDlg::ShowTick(std::optional<int> row, bool ticked)
{
    if (row)
        m_list.SetCheckbox(*row, kNameCell, ticked);
}

void CShapePickerDlg::OnCheckboxClicked(int row)
{
    if (row == m_chosenRow)
    {
        m_chosenRow.reset();
        return;
    }

    ShowTick(m_chosenRow, false);
    if (OnTick(row))
        m_chosenRow = row;
    else
        ShowTick(row, false);
    ShowTick(m_chosenRow, true);
}

bool CShapePickerDlg::Accept()
{
    m_strChosenName = m_chosenRow ? m_list.GetItemText(*m_chosenRow, kNameCell) : Localize(Text::NoShapeChosen);
    return !m_chosenRow || AcceptRow(*m_chosenRow);
}

CShapeChooserDlg::CShapeChooserDlg(UINT nIDTemplate, Text title)
    : CShapePickerDlg(nIDTemplate, Localize(title), kChooserColumns)
{
}

void CShapeChooserDlg::FillList()
{
    m_shapes = LoadShapes();
    for (const MapShapeEntry& shape : m_shapes)
        AddShapeRow({shape.name, CString::Format(L"%d", static_cast<int>(shape.points.size()))});
}

bool CShapeChooserDlg::OnTick(int row)
{
    const MapShapeEntry& shape = m_shapes[row];
    return EditPoints(shape.points, shape.name.IsEmpty() ? GetWindowText() : shape.name);
}
