#pragma once

#include "dialogs/areas/GridPopupDlg.h"
#include "dialogs/areas/MapShapes.h"

// A list of map shapes, each with a check box before its name. At most one is ticked.
class CShapePickerDlg : public CGridPopupDlg
{
public:
    // After OK: the ticked shape's name, or else a text that asks for one.
    const CString& GetChosenName() const { return m_strChosenName; }

protected:
    using CGridPopupDlg::CGridPopupDlg;

    void AddShapeRow(std::initializer_list<CString> texts);
    std::optional<int> GetChosenRow() const { return m_chosenRow; }

    // The operator has ticked the row. False puts the tick back where it was.
    virtual bool OnTick(int /*row*/) { return true; }
    // Takes what else there is to take from the ticked row at OK. False keeps the picker open.
    virtual bool AcceptRow(int /*row*/) { return true; }

    bool RouteMessage(Message& message) override;

private:
    bool Accept() final;
    void OnCheckboxClicked(int row);
    void ShowTick(std::optional<int> row, bool ticked);

    std::optional<int> m_chosenRow;
    CString m_strChosenName;
};

// For shapes with too many points for one row: ticking one opens an editor on its points.
class CShapeChooserDlg : public CShapePickerDlg
{
protected:
    CShapeChooserDlg(UINT nIDTemplate, Text title);

    virtual std::vector<MapShapeEntry> LoadShapes() const = 0;
    // Runs the editor, and keeps its result if it is accepted.
    virtual bool EditPoints(const MapPointList& points, const CString& title) = 0;

private:
    void FillList() final;
    bool OnTick(int row) final;

    std::vector<MapShapeEntry> m_shapes; // by row, and as the host has them: an edit never changes them
};
