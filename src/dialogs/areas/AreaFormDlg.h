#pragma once

#include "common/MapPoints.h"
#include "dialogs/areas/ShapeFormDlg.h"

// What the forms for a circle, a rectangle and a polygon share.
class CAreaFormDlg : public CShapeFormDlg
{
protected:
    CAreaFormDlg(int command, TimeOfDay begin) : CShapeFormDlg(command, Text::ChooseArea, begin) {}

    // Runs the picker and, unless it is cancelled, replaces the area with its choice, even if that is none.
    template <class Picker>
    void SelectWith()
    {
        Picker picker;
        if (picker.DoModal() == IDOK)
            TakeArea(picker.GetPoints(), picker.GetChosenName());
    }
    // Not empty once the checks have passed.
    const MapPointList& GetPoints() const { return m_points; }

    // Checked after the area and before the speed.
    virtual bool CheckOwnFields() { return true; }

    // All of an area but its place.
    Json::Value BuildItem() const;
    static void SetPoint(Json::Value& item, const char* latitudeKey, const char* longitudeKey, const MapPoint& point);

    // Circles and rectangles go out as a list, together with what the terminal is to do with it.
    void AddSetupType();
    Json::Value BuildSetupList(const Json::Value& item) const;

    BOOL OnInitDialog() override;
    BOOL CheckInput() override;

private:
    void TakeArea(const MapPointList& points, const CString& name);
    int GetAreaAttr() const;

    MapPointList m_points;
};
