#pragma once

#include "classlib/Dialog.h"
#include "classlib/ImageList.h"
#include "common/Lock.h"
#include "devicetree/CheckTreeCtrl.h"

#include <deque>

class CDlgDevCombobox;
struct FleetNode;

// Fills the tree from the host's library, then calls the HostReadyCallback in lParam with wParam.
constexpr UINT WM_DLGTREE_LOAD_DEVICES = 0x3500;

// The texts belong to the host's library.
using DeviceIdnoList = std::deque<const char*>;

// Where the operator ticks the vehicles that a command goes to.
class CDlgTree : public CDialog
{
public:
    CDlgTree();
    ~CDlgTree() override;

    // In tree order. A vehicle that has left the fleet, or has no terminal, adds nothing.
    DeviceIdnoList GetCheckedDevices() const;

    // At most one vehicle is ticked. To be changed before the tree is filled.
    bool m_bSingleDevice = true;

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    BOOL OnInitDialog() override;
    bool RouteMessage(Message& message) override;

private:
    struct Row
    {
        HTREEITEM item;
        // Never the vehicle's handle, which the host may free while the row is shown.
        std::optional<int> vehicleId;
        int image;
        size_t descendants = 0;
    };

    int OnCreate(const CREATESTRUCT&);
    void OnDestroy();
    void OnSize(UINT type, int width, int height);
    void OnPaint();
    void OnTimer(UINT id);
    void OnLoadDevices(WPARAM value, LPARAM callback);
    void OnClickTree(const NMHDR&);
    void OnGetImage(NMTVDISPINFO& request) const;
    void OnCheckGesture(HTREEITEM item, CheckGesture gesture);
    void OnDevComboSelChange(WPARAM w, LPARAM);
    void OnDevComboSelEndOk(WPARAM w, LPARAM);

    void LayoutChildren();
    void InitTree();
    void BuildTree(const CString& rootText);
    void InsertRows(HTREEITEM parent, const FleetNode& node);
    HTREEITEM FindDeviceItem(int vehicleId) const;

    void Check(HTREEITEM item);
    void CheckCurrentVehicle();
    void CheckVehicle(int vehicleId);
    void UncheckAll();
    void ToggleBranch(HTREEITEM item);
    void ExpandAll();
    void RefreshCheckedIcons();

    CImageList m_images;
    CCheckTreeCtrl m_tree;
    CMutexLock m_Lock;
    WindowPtr<CDlgDevCombobox> m_pDevCombobox;
    // From top to bottom, so a row's descendants follow it. An item's data is its index here.
    std::vector<Row> m_rows;
    // In single-terminal mode, the only item that may be ticked.
    HTREEITEM m_hLastChecked = nullptr;
};
