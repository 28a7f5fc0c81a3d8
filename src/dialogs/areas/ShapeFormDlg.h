#pragma once

#include "dialogs/form/FormDlg.h"

// The bits of "ATTR". A route has the same ones, but for the speed limit and the hemispheres.
constexpr int AREA_ATTR_BY_TIME = 0x01;
constexpr int AREA_ATTR_SPEED_LIMIT = 0x02;
constexpr int AREA_ATTR_IN_TO_DRIVER = 0x04;
constexpr int AREA_ATTR_IN_TO_PLATFORM = 0x08;
constexpr int AREA_ATTR_OUT_TO_DRIVER = 0x10;
constexpr int AREA_ATTR_OUT_TO_PLATFORM = 0x20;
constexpr int AREA_ATTR_SOUTH = 0x40;
constexpr int AREA_ATTR_WEST = 0x80;

// What the forms for an area and for a route share: the button that picks a shape of the host's map and then
// bears its name, and the time span in which the shape applies.
class CShapeFormDlg : public CFormDlg
{
protected:
    CShapeFormDlg(int command, Text selectCaption, TimeOfDay begin);

    virtual void OnSelectShape() = 0;
    void ShowChosenName(const CString& name) { m_btnSelect.SetText(name); }

    // Each shows a tip when it fails.
    static bool RequireChosen(bool chosen);
    bool RequireTimeOrder();

    void SetTimeSpan(Json::Value& item) const;

    void DoDataExchange(CDataExchange& exchange) override;
    BOOL OnInitDialog() override;
    bool RouteMessage(Message& message) override;

private:
    const Text m_selectCaption;
    const TimeField m_begin;
    CCxLongTextButton m_btnSelect;
};
