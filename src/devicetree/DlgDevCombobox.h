#pragma once

#include "classlib/ComboBox.h"
#include "classlib/Dialog.h"
#include "host/Haldricu.h"
#include "uikit/popup/Image.h"

// Sent to the search box's parent with a vehicle id in wParam.
constexpr UINT WM_DEVCOMBO_SELCHANGE = 0x3400;
constexpr UINT WM_DEVCOMBO_SELENDOK = 0x3401;
constexpr int kNoVehicle = -1;

// The search box: lists all vehicles that are online, or those among them that match what is typed.
class CDlgDevCombobox : public CDialog
{
public:
    bool IsListOpen() const { return m_combo.GetDroppedState(); }

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    BOOL OnInitDialog() override;
    bool RouteMessage(Message& message) override;

private:
    void OnPaint();
    void OnSize(UINT type, int width, int height);
    void OnDropDown();
    void OnEditChange();
    void OnSelChange();
    void OnSelEndOk();
    void OnKillFocus();
    void OnLeft(WPARAM, LPARAM);

    void FillSearchResult(const CString& text);
    void AppendVehicles(const CHostArray<VehicleHandle>& vehicles);
    void ReportChoice(UINT message);
    void RestoreCursor();

    CComboBox m_combo;
    std::unique_ptr<CImgBase> m_pSearchImage;
    bool m_bSkipDropDown = false;
};
