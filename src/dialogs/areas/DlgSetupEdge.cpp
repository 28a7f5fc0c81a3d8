#include "dialogs/areas/DlgSetupEdge.h"

#include "dialogs/areas/DlgAreaRect.h"

CDlgSetupEdge::CDlgSetupEdge() : CAreaFormDlg(0x8602, TimeOfDay::Midnight) {}

BOOL CDlgSetupEdge::OnInitDialog()
{
    CAreaFormDlg::OnInitDialog();
    AddSetupType();
    return TRUE;
}

void CDlgSetupEdge::OnSelectShape()
{
    SelectWith<CDlgAreaRect>();
}

Json::Value CDlgSetupEdge::BuildRequest()
{
    Json::Value item = BuildItem();
    SetPoint(item, "LWD", "LJD", GetPoints().front());
    SetPoint(item, "RWD", "RJD", GetPoints().back());
    return BuildSetupList(item);
}
