#include "devicetree/DlgDevCombobox.h"

#include "classlib/Gdi.h"
#include "classlib/RedrawPause.h"
#include "resources/DeviceTreeIds.h"
#include "uikit/popup/Drawing.h"
#include "uikit/popup/Theme.h"

namespace
{
constexpr UINT WM_DEVCOMBO_LEFT = WM_APP;

constexpr int kIconColumn = 20;
constexpr int kIconTop = 3;
// A combo box's height is that of its open list.
constexpr int kOpenHeight = 300;

CString LabelOf(VehicleHandle vehicle)
{
    const CString plate = COMMONVEHICLE_GetDevStr(vehicle, VEHICLE_STR_PLATE);
    const CString remark = COMMONVEHICLE_GetDevStr(vehicle, VEHICLE_STR_REMARK);
    return remark.IsEmpty() ? plate : plate + L"(" + remark + L")";
}
} // namespace

void CDlgDevCombobox::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, IDC_DEVICE_COMBO, m_combo);
}

BOOL CDlgDevCombobox::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pSearchImage = CreateImage(IMG_TYPE_GDIPLUS);
    m_pSearchImage->LoadFile(GetThemeFolderPath() + L"search.png");
    return TRUE;
}

bool CDlgDevCombobox::RouteMessage(Message& message)
{
    return MessageMap(this, message)
               .On<WM_PAINT>(&CDlgDevCombobox::OnPaint)
               .On<WM_SIZE>(&CDlgDevCombobox::OnSize)
               .OnCommand(IDC_DEVICE_COMBO, CBN_DROPDOWN, &CDlgDevCombobox::OnDropDown)
               .OnCommand(IDC_DEVICE_COMBO, CBN_EDITCHANGE, &CDlgDevCombobox::OnEditChange)
               .OnCommand(IDC_DEVICE_COMBO, CBN_SELCHANGE, &CDlgDevCombobox::OnSelChange)
               .OnCommand(IDC_DEVICE_COMBO, CBN_SELENDOK, &CDlgDevCombobox::OnSelEndOk)
               .OnCommand(IDC_DEVICE_COMBO, CBN_KILLFOCUS, &CDlgDevCombobox::OnKillFocus)
               .OnMessage(WM_DEVCOMBO_LEFT, &CDlgDevCombobox::OnLeft)
           || CDialog::RouteMessage(message);
}

void CDlgDevCombobox::OnPaint()
{
    const CPaintDC dc(GetSafeHwnd());
    FillClientRect(dc, this, kWhite);
    m_pSearchImage->DrawAt(dc, m_combo.GetClientRect().Width() + 1, kIconTop,
                           static_cast<int>(m_pSearchImage->GetWidth()), static_cast<int>(m_pSearchImage->GetHeight()));
}

void CDlgDevCombobox::OnSize(UINT, int width, int)
{
    Default();
    m_combo.MoveWindow({0, 0, width - kIconColumn, kOpenHeight});
}

void CDlgDevCombobox::OnDropDown()
{
    if (m_bSkipDropDown)
        return;

    m_combo.EmptyList();
    CHostArray<VehicleHandle> vehicles;
    COMMONMGRVEHI_GetAllDevMap(vehicles.Out(), vehicles.OutCount(), FLEET_FILTER_SCOPE, DEVICE_TYPES_ALL,
                               FLEET_FILTER_STATE);
    AppendVehicles(vehicles);
    RestoreCursor();
}

void CDlgDevCombobox::OnEditChange()
{
    const CString text = m_combo.GetWindowText().Trimmed();
    m_combo.EmptyList();
    if (!text.IsEmpty())
        FillSearchResult(text);

    const bool found = m_combo.GetCount() > 0;
    m_bSkipDropDown = true;
    m_combo.ShowDropDown(found);
    m_bSkipDropDown = false;

    if (found)
    {
        // Opening the list puts the first entry that begins with the text in the text's place.
        m_combo.SetWindowText(text);
        m_combo.SetEditSel(text.GetLength(), text.GetLength());
    }
    RestoreCursor();
}

void CDlgDevCombobox::OnSelChange()
{
    ReportChoice(WM_DEVCOMBO_SELCHANGE);
}

void CDlgDevCombobox::OnSelEndOk()
{
    ReportChoice(WM_DEVCOMBO_SELENDOK);
}

// A choice takes the focus away before the combo box has copied the entry to its edit field, so the list has to
// last a moment longer.
void CDlgDevCombobox::OnKillFocus()
{
    PostMessage(WM_DEVCOMBO_LEFT);
}

void CDlgDevCombobox::OnLeft(WPARAM, LPARAM)
{
    if (IsListOpen())
        return;

    m_combo.EmptyList();
    m_combo.SetEditSel(0, 0);
}

void CDlgDevCombobox::FillSearchResult(const CString& text)
{
    CHostArray<VehicleHandle> vehicles;
    COMMONMGRVEHI_SearchDevice(text, vehicles.Out(), vehicles.OutCount());
    AppendVehicles(vehicles);
}

void CDlgDevCombobox::AppendVehicles(const CHostArray<VehicleHandle>& vehicles)
{
    const CRedrawPause pause(m_combo);
    for (const VehicleHandle vehicle : vehicles)
    {
        if (COMMONVEHICLE_GetDevInt(vehicle, VEHICLE_INT_LISTED)
            && COMMONVEHICLE_GetDevInt(vehicle, VEHICLE_INT_ONLINE))
            m_combo.Append(LabelOf(vehicle), COMMONVEHICLE_GetDevInt(vehicle, VEHICLE_INT_ID));
    }
}

void CDlgDevCombobox::ReportChoice(UINT message)
{
    const int index = m_combo.GetCurSel();
    if (index != CB_ERR)
        ::SendMessage(GetParent(), message, m_combo.GetItemData(index), 0);
}

// Typing hides the cursor, and the open list holds the mouse and never asks for it again.
void CDlgDevCombobox::RestoreCursor()
{
    SendMessage(WM_SETCURSOR);
}
