#include "devicetree/DlgTree.h"

#include "classlib/Gdi.h"
#include "classlib/RedrawPause.h"
#include "common/Language.h"
#include "devicetree/DlgDevCombobox.h"
#include "devicetree/FleetOutline.h"
#include "host/Haldricu.h"
#include "host/HostContext.h"
#include "resources/DeviceTreeIds.h"
#include "uikit/popup/Drawing.h"

#include <algorithm>
#include <span>

namespace
{
constexpr UINT IDT_DLGTREE_REFRESH = 1;
constexpr UINT kRefreshMilliseconds = 3000;

constexpr int kMargin = 5;
constexpr int kTreeTop = 30;

constexpr CSize kImageSize{18, 16};
constexpr int kImagesPerBlock = 32;

const char* CommandIdnoOf(int vehicleId)
{
    const VehicleHandle vehicle = COMMONMGRVEHI_FindDvsDeviceByID(vehicleId);
    if (!vehicle)
        return nullptr;

    TerminalHandle terminal = COMMONVEHICLE_GetDevInfo(vehicle, VEHICLE_TERMINAL_PREFERRED);
    if (!terminal || !COMMONDEV_GetDevInt(terminal, TERMINAL_INT_USABLE))
        terminal = COMMONVEHICLE_GetDevInfo(vehicle, VEHICLE_TERMINAL_FALLBACK);
    return terminal ? COMMONDEV_GetDevIDNOForChar(terminal) : nullptr;
}
} // namespace

CDlgTree::CDlgTree() : m_tree(std::bind_front(&CDlgTree::OnCheckGesture, this)) {}

CDlgTree::~CDlgTree() = default;

DeviceIdnoList CDlgTree::GetCheckedDevices() const
{
    DeviceIdnoList idnos;
    for (const Row& row : m_rows)
    {
        if (!row.vehicleId || !m_tree.GetCheck(row.item))
            continue;
        if (const char* idno = CommandIdnoOf(*row.vehicleId))
            idnos.push_back(idno);
    }
    return idnos;
}

void CDlgTree::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, IDC_DEVICE_TREE, m_tree);
}

BOOL CDlgTree::OnInitDialog()
{
    CDialog::OnInitDialog();
    LayoutChildren();
    return TRUE;
}

bool CDlgTree::RouteMessage(Message& message)
{
    return MessageMap(this, message)
               .On<WM_CREATE>(&CDlgTree::OnCreate)
               .On<WM_DESTROY>(&CDlgTree::OnDestroy)
               .On<WM_SIZE>(&CDlgTree::OnSize)
               .On<WM_PAINT>(&CDlgTree::OnPaint)
               .On<WM_TIMER>(&CDlgTree::OnTimer)
               .OnNotify(IDC_DEVICE_TREE, NM_CLICK, &CDlgTree::OnClickTree)
               .OnNotify<NMTVDISPINFO>(IDC_DEVICE_TREE, TVN_GETDISPINFO, &CDlgTree::OnGetImage)
               .OnMessage(WM_DEVCOMBO_SELCHANGE, &CDlgTree::OnDevComboSelChange)
               .OnMessage(WM_DEVCOMBO_SELENDOK, &CDlgTree::OnDevComboSelEndOk)
               .OnMessage(WM_DLGTREE_LOAD_DEVICES, &CDlgTree::OnLoadDevices)
           || CDialog::RouteMessage(message);
}

int CDlgTree::OnCreate(const CREATESTRUCT&)
{
    if (Default() == -1)
        return -1;

    // The template's tree view does not exist yet, which puts the search box before it in the tab order.
    m_pDevCombobox = MakeWindow<CDlgDevCombobox>();
    m_pDevCombobox->Create(IDD_DEVICE_SEARCH, GetSafeHwnd());
    m_pDevCombobox->ShowWindow(SW_SHOW);
    return 0;
}

void CDlgTree::OnDestroy()
{
    Default();
    m_pDevCombobox.reset();
}

void CDlgTree::OnSize(UINT, int, int)
{
    Default();
    LayoutChildren();
}

void CDlgTree::OnPaint()
{
    const CPaintDC dc(GetSafeHwnd());
    FillClientRect(dc, this, kWhite);
}

void CDlgTree::OnTimer(UINT id)
{
    if (id == IDT_DLGTREE_REFRESH)
        RefreshCheckedIcons();
    else
        Default();
}

void CDlgTree::OnLoadDevices(WPARAM value, LPARAM callback)
{
    InitTree();
    CheckCurrentVehicle();
    SetTimer(IDT_DLGTREE_REFRESH, kRefreshMilliseconds);

    if (const auto onReady = reinterpret_cast<HostReadyCallback>(callback))
        onReady(value, 0);
    // There is no parent any more when the host has closed the window from its callback.
    if (const HWND frame = GetParent())
        ::ShowWindow(frame, SW_SHOW);
}

// A click anywhere but on a check box. It changes no tick.
void CDlgTree::OnClickTree(const NMHDR&)
{
    CPoint point = UnpackPoint(GetMessagePos());
    ScreenToClient(m_tree.GetSafeHwnd(), &point);

    // Expanding would undo the very thing that a click on a group's button does.
    const TVHITTESTINFO hit = m_tree.HitTest(point);
    if (!m_bSingleDevice || !hit.hItem || (hit.flags & TVHT_ONITEMBUTTON))
        return;

    ExpandAll();
    m_tree.SelectItem(hit.hItem);
}

// The images are kept here because changing one in the control has it lay out all its rows again.
void CDlgTree::OnGetImage(NMTVDISPINFO& request) const
{
    request.item.iImage = request.item.iSelectedImage = m_rows[static_cast<size_t>(request.item.lParam)].image;
}

void CDlgTree::OnCheckGesture(HTREEITEM item, CheckGesture gesture)
{
    if (!m_bSingleDevice)
        ToggleBranch(item);
    else if (gesture == CheckGesture::SecondClick)
        return; // The first click may have opened a group, and so moved another vehicle under the mouse.
    else if (m_tree.GetCheck(item) && (gesture == CheckGesture::SpaceKey || item == m_rows.front().item))
        m_tree.SetCheck(item, false);
    else
        Check(item);

    m_tree.SelectItem(item);
}

void CDlgTree::OnDevComboSelChange(WPARAM w, LPARAM)
{
    const int vehicleId = static_cast<int>(w);
    if (vehicleId == kNoVehicle)
        return;

    if (m_pDevCombobox->IsListOpen())
    {
        // The arrow keys are at work, and need the focus. A single tick follows them, so that it is on the vehicle
        // that the box names; where ticks add up, the vehicles passed on the way get none.
        if (m_bSingleDevice)
            CheckVehicle(vehicleId);
        return;
    }

    if (FindDeviceItem(vehicleId) != m_tree.GetSelectedItem())
        CheckVehicle(vehicleId);
    m_tree.SetFocus();
}

void CDlgTree::OnDevComboSelEndOk(WPARAM w, LPARAM)
{
    const int vehicleId = static_cast<int>(w);
    if (vehicleId == kNoVehicle)
        return;

    CheckVehicle(vehicleId);
    m_tree.SetFocus();
}

void CDlgTree::LayoutChildren()
{
    if (!m_tree.GetSafeHwnd() || !m_pDevCombobox)
        return;

    const CRect inside = GetClientRect().Deflated(kMargin, kMargin);
    m_pDevCombobox->MoveWindow({inside.left, inside.top, inside.right, kTreeTop});
    m_tree.MoveWindow({inside.left, kTreeTop, inside.right, inside.bottom});
    Invalidate();
}

void CDlgTree::InitTree()
{
    CImageList images(kImageSize, ILC_COLOR24 | ILC_MASK, kImagesPerBlock, kImagesPerBlock);
    COMMONDEVIMG_InitDevStateImgList(images);
    m_tree.SetImageList(images);
    m_images = std::move(images);

    BuildTree(Localize(Text::TreeRoot));
}

void CDlgTree::BuildTree(const CString& rootText)
{
    const CAutoLock lock(&m_Lock);
    const CRedrawPause pause(m_tree);

    m_hLastChecked = nullptr;
    m_tree.DeleteAllItems();
    m_rows.clear();

    InsertRows(nullptr, ReadFleetOutline(rootText));
    m_tree.SelectItem(m_rows.front().item);
}

void CDlgTree::InsertRows(HTREEITEM parent, const FleetNode& node)
{
    const size_t index = m_rows.size();
    m_rows.push_back({.vehicleId = node.vehicleId, .image = node.image});
    const HTREEITEM item = m_tree.InsertItem(parent, node.text, I_IMAGECALLBACK, static_cast<LPARAM>(index));
    m_rows[index].item = item;
    if (node.children.empty())
        return;

    // Rows go in fastest while their parent is still closed.
    for (const FleetNode& child : node.children)
        InsertRows(item, child);
    m_rows[index].descendants = m_rows.size() - index - 1;
    m_tree.Expand(item);
}

HTREEITEM CDlgTree::FindDeviceItem(int vehicleId) const
{
    const auto found = std::ranges::find(m_rows, std::optional(vehicleId), &Row::vehicleId);
    return found == m_rows.end() ? nullptr : found->item;
}

void CDlgTree::Check(HTREEITEM item)
{
    UncheckAll();
    m_tree.SetCheck(item, true);
    m_hLastChecked = item;
}

void CDlgTree::CheckCurrentVehicle()
{
    m_hLastChecked = FindDeviceItem(g_HostContext.m_nVehicleId);
    if (m_hLastChecked)
        m_tree.SetCheck(m_hLastChecked, true);
}

void CDlgTree::CheckVehicle(int vehicleId)
{
    if (const HTREEITEM item = FindDeviceItem(vehicleId))
    {
        Check(item);
        m_tree.SelectItem(item);
    }
    else
    {
        // The search also finds vehicles that are newer than the tree. The one before must not get their command.
        UncheckAll();
    }
}

void CDlgTree::UncheckAll()
{
    if (!m_bSingleDevice)
        return;

    if (m_hLastChecked)
        m_tree.SetCheck(std::exchange(m_hLastChecked, nullptr), false);
    ExpandAll();
}

void CDlgTree::ToggleBranch(HTREEITEM item)
{
    const bool check = !m_tree.GetCheck(item);
    const auto index = static_cast<size_t>(m_tree.GetItemData(item));
    const auto branch = std::span(m_rows).subspan(index, 1 + m_rows[index].descendants);
    const HTREEITEM top = m_tree.GetFirstVisibleItem();

    // Each change to a row on show has the whole tree laid out again, so the branch is closed meanwhile.
    const CRedrawPause pause(m_tree);
    m_tree.Collapse(item);
    for (auto row = branch.rbegin(); row != branch.rend(); ++row)
    {
        m_tree.SetCheck(row->item, check);
        if (row->descendants > 0)
            m_tree.Expand(row->item);
    }
    m_tree.SetFirstVisibleItem(top);
}

void CDlgTree::ExpandAll()
{
    for (const Row& row : m_rows)
    {
        if (row.descendants > 0)
            m_tree.Expand(row.item);
    }
}

void CDlgTree::RefreshCheckedIcons()
{
    bool changed = false;
    for (Row& row : m_rows)
    {
        if (!row.vehicleId || !m_tree.GetCheck(row.item))
            continue;

        const VehicleHandle vehicle = COMMONMGRVEHI_FindDvsDeviceByID(*row.vehicleId);
        const int image = vehicle ? COMMONDEVIMG_GetDevIcon(vehicle) : row.image;
        changed |= std::exchange(row.image, image) != image;
    }
    if (changed)
        m_tree.Invalidate();
}
