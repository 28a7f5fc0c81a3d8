#include "dialogs/areas/DlgDeleteArea.h"

#include "host/Exports.h"
#include "resources/AreasIds.h"

namespace
{
int MessageIdOf(int type)
{
    switch (type)
    {
    case CMD_TYPE_DELETE_RECTANGLE: return 0x8603;
    case CMD_TYPE_DELETE_POLYGON: return 0x8605;
    case CMD_TYPE_DELETE_ROUTE: return 0x8607;
    default: return 0x8601;
    }
}
} // namespace

CDlgDeleteArea::CDlgDeleteArea(int type)
    : CFormDlg({.command = MessageIdOf(type), .sendCaption = Text::Ok}),
      m_deleteAll{IDC_AREA_DELETE_ALL, type == CMD_TYPE_DELETE_ROUTE ? Text::DeleteAllRoutes : Text::DeleteAllAreas},
      m_id{.edit = IDC_AREA_DELETE_ID,
           .label = type == CMD_TYPE_DELETE_ROUTE ? Text::RouteId : Text::AreaId,
           .maxChars = 3,
           .range = kByteRange,
           .start = L"0"}
{
}

bool CDlgDeleteArea::RouteMessage(Message& message)
{
    return MessageMap(this, message).OnClicked(m_deleteAll.control, &CDlgDeleteArea::OnClickedDeleteAll)
           || CFormDlg::RouteMessage(message);
}

BOOL CDlgDeleteArea::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(m_deleteAll, m_id);
    DisableWhileSending(m_deleteAll.control);
    return TRUE;
}

void CDlgDeleteArea::OnClickedDeleteAll() const
{
    Enable(m_id.edit, !DeletesAll());
}

void CDlgDeleteArea::EnableControls(BOOL bEnable)
{
    CFormDlg::EnableControls(bEnable);
    Enable(m_id.edit, bEnable && !DeletesAll());
}

BOOL CDlgDeleteArea::CheckInput()
{
    return DeletesAll() || RequireFilled({m_id});
}

Json::Value CDlgDeleteArea::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "Count", DeletesAll() ? 0 : 1);
    if (!DeletesAll())
    {
        Json::Value item;
        JsonSetInt(item, "ID", NumberOf(m_id));
        JsonAppend(body, "Item", item);
    }
    return body;
}
