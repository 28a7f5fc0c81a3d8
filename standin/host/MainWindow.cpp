#include "MainWindow.h"

#include "HostIds.h"

#include <algorithm>

namespace
{
// Where the window starts, and a command window relative to it. Scripts that drive the host count on both.
constexpr CPoint kHome(10, 20);
constexpr int kCommandOffset = 440;

constexpr Phrase kTitle{L"Tamsorin stand-in host", L"Tamsorin 模拟宿主"};
constexpr std::pair<int, Phrase> kLabels[] = {
    {IDC_VEHICLE_LABEL, {L"Current &vehicle", L"当前车辆(&V)"}},
    {IDC_ROLL_CALL, {L"&Roll call", L"点名(&R)"}},
    {IDC_WINDOWS_LABEL, {L"Command &windows", L"指令窗口(&W)"}},
    {IDOK, {L"&Open", L"打开(&O)"}},
    {IDC_TRAFFIC_LABEL, {L"&Traffic", L"通信记录(&T)"}},
    {IDC_CLEAR, {L"&Clear", L"清空(&C)"}},
    {IDC_EXIT, {L"E&xit", L"退出(&X)"}},
};

void AddLine(const CWnd& list, const wchar_t* text)
{
    list.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}
} // namespace

void CMainWindow::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, IDC_VEHICLE, m_vehicleList);
    DDX_Control(exchange, IDC_FAMILIES, m_familyList);
    DDX_Control(exchange, IDC_WINDOWS, m_windowList);
    DDX_Control(exchange, IDC_TRAFFIC, m_traffic);
}

BOOL CMainWindow::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(kTitle.Text());
    for (const auto& [id, label] : kLabels)
        SetDlgItemText(GetSafeHwnd(), id, label.Text());
    MoveWindow({kHome, GetWindowRect().Size()});

    ListVehicles();
    for (const Family& family : Families())
        AddLine(m_familyList, family.title.Text());
    m_familyList.SendMessage(LB_SETCURSEL, 0);
    ListWindows();

    m_module.CP808_Msg(CP808_MSG_SET_CALLNAME_CB, reinterpret_cast<WPARAM>(&CTrafficView::OnRollCallResult),
                       reinterpret_cast<LPARAM>(&m_traffic));
    return TRUE;
}

bool CMainWindow::RouteMessage(Message& message)
{
    return MessageMap(this, message)
               .OnCommand(IDC_VEHICLE, CBN_SELCHANGE, &CMainWindow::OnVehicleChanged)
               .OnClicked(IDC_ROLL_CALL, &CMainWindow::OnRollCall)
               .OnCommand(IDC_FAMILIES, LBN_SELCHANGE, &CMainWindow::ListWindows)
               .OnCommand(IDC_WINDOWS, LBN_DBLCLK, &CMainWindow::OnOK)
               .OnClicked(IDC_CLEAR, [this] { m_traffic.SetWindowText(L""); })
               .OnClicked(IDC_EXIT, [this] { DestroyWindow(); })
               .OnMessage(WM_CLOSE, [this](WPARAM, LPARAM) { DestroyWindow(); })
               .On<WM_DESTROY>(&CMainWindow::OnDestroy)
           || CDialog::RouteMessage(message);
}

bool CMainWindow::SelectVehicle(int id)
{
    const auto found = std::ranges::find(m_vehicles, id, &haldricu::VehicleSummary::id);
    if (found == m_vehicles.end())
        return false;
    m_vehicleList.SendMessage(CB_SETCURSEL, found - m_vehicles.begin());
    OnVehicleChanged();
    return true;
}

void CMainWindow::OpenCommandWindow(CommandType type)
{
    const CataloguePlace place = PlaceOf(type);
    m_familyList.SendMessage(LB_SETCURSEL, place.family);
    ListWindows();
    m_windowList.SendMessage(LB_SETCURSEL, place.window);
    OnOK();
}

bool CMainWindow::TranslateKeys(MSG& queued) const
{
    const HWND root = GetAncestor(queued.hwnd, GA_ROOT);
    const bool ours = root == GetSafeHwnd() || (m_command && root == m_command->GetSafeHwnd());
    return root && ours && IsDialogMessage(root, &queued);
}

void CMainWindow::OnOK()
{
    constexpr Phrase kCannotOpen{L"The module could not create the window.", L"模块无法创建该窗口。"};
    const CommandWindowName& name = SelectedFamily().windows[m_windowList.SendMessage(LB_GETCURSEL)];
    const CRect beside = GetWindowRect();

    // The module has one current frame, so the old window goes first.
    m_command.reset();
    m_command = MakeWindow<CCommandWindow>(m_module, m_traffic);
    if (!m_command->Open(name, CurrentVehicle(), GetSafeHwnd(), {beside.left + kCommandOffset, beside.top}))
    {
        m_command.reset();
        MessageBox(GetSafeHwnd(), kCannotOpen.Text(), kTitle.Text(), MB_ICONERROR);
    }
}

void CMainWindow::ListVehicles()
{
    constexpr Phrase kOffline{L"  (offline)", L"  （离线）"};
    m_vehicles = haldricu::Vehicles();
    for (const haldricu::VehicleSummary& vehicle : m_vehicles)
        m_vehicleList.Append(CString::Format(L"%s  -  %s%s", vehicle.name.c_str(), CString::FromAnsi(vehicle.idno),
                                             vehicle.online ? L"" : kOffline.Text()),
                             vehicle.id);
    m_vehicleList.SendMessage(CB_SETCURSEL, 0);
    OnVehicleChanged();
}

void CMainWindow::ListWindows()
{
    m_windowList.SendMessage(LB_RESETCONTENT);
    for (const CommandWindowName& window : SelectedFamily().windows)
        AddLine(m_windowList, CString::Format(L"%s  (%d)", window.title.Text(), static_cast<int>(window.type)));
    m_windowList.SendMessage(LB_SETCURSEL, 0);
}

const Family& CMainWindow::SelectedFamily() const
{
    return Families()[m_familyList.SendMessage(LB_GETCURSEL)];
}

haldricu::VehicleSummary CMainWindow::CurrentVehicle() const
{
    const int index = m_vehicleList.GetCurSel();
    return index >= 0 ? m_vehicles[index] : haldricu::VehicleSummary{};
}

// An open command window keeps the vehicle that it was opened for.
void CMainWindow::OnVehicleChanged()
{
    EnableWindow(GetDlgItem(IDC_ROLL_CALL), !CurrentVehicle().idno.empty());
}

void CMainWindow::OnRollCall()
{
    m_module.DLL808_CallName(CurrentVehicle().idno.c_str());
}

void CMainWindow::OnDestroy()
{
    m_command.reset();
    PostQuitMessage(0);
}
