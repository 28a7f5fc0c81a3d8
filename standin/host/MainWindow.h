#pragma once

#include "CommandWindow.h"
#include "classlib/ComboBox.h"

class CMainWindow : public CDialog
{
public:
    // The traffic view must outlive the module, which may report a roll call until it is unloaded.
    CMainWindow(const CModule& module, CTrafficView& traffic) : m_module(module), m_traffic(traffic) {}

    // False when the fleet has no such vehicle.
    bool SelectVehicle(int id);
    void OpenCommandWindow(CommandType type);

    // Lets the keyboard move through both of the host's windows. True when the message is dealt with.
    bool TranslateKeys(MSG& queued) const;

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool RouteMessage(Message& message) override;

private:
    void ListVehicles();
    void ListWindows();
    const Family& SelectedFamily() const;
    haldricu::VehicleSummary CurrentVehicle() const;

    void OnVehicleChanged();
    void OnRollCall();
    void OnDestroy();

    const CModule& m_module;
    CTrafficView& m_traffic;
    std::vector<haldricu::VehicleSummary> m_vehicles;
    CComboBox m_vehicleList;
    CWnd m_familyList;
    CWnd m_windowList;
    WindowPtr<CCommandWindow> m_command;
};
