#pragma once

#include "classlib/ImageList.h"
#include "common/MapPoints.h"
#include "dialogs/form/Fields.h"
#include "uikit/controls/MultiListCtrl.h"
#include "uikit/popup/DlgPopupBase.h"

#include <initializer_list>
#include <optional>

// What may be typed into a cell.
struct CellRule
{
    Range range;
    int maxChars;
    bool decimal = false;
    const wchar_t* rangeText = nullptr; // where the balloon does not spell the range as "min~max"
};

struct GridColumn
{
    Label title;
    std::optional<CellRule> rule = std::nullopt; // none: its cells cannot be typed into
};

constexpr GridColumn kNameColumn{Text::ShapeName};
constexpr CellRule kLatitudeRule{.range = {-90, 90}, .maxChars = 11, .decimal = true};
constexpr CellRule kLongitudeRule{.range = {-180, 180}, .maxChars = 11, .decimal = true};

// What the pop-ups of the area and route forms share: a grid of equally wide columns, a hint, OK and Cancel.
class CGridPopupDlg : public CDlgPopupBase
{
protected:
    CGridPopupDlg(UINT nIDTemplate, const CString& title, std::span<const GridColumn> columns,
                  const CString& hint = {});

    // Hints for the pop-ups whose cells hold coordinates.
    static CString PointHint();
    static CString AreaHint();

    virtual void FillList() = 0;
    // Reads the result out of the cells. False keeps the pop-up open; the operator has been told why.
    virtual bool Accept() = 0;

    // Appends a row with these texts, one for each column, and returns its index.
    int AddRow(std::initializer_list<CString> texts);
    // The longitude stands to the right of the latitude.
    MapPoint PointAt(int row, int latitudeColumn) const;
    MapPointList PointsIn(int latitudeColumn) const;
    // Shows a tip when the answer is no.
    static bool CheckSameHemisphere(bool same);

    bool RouteMessage(Message& message) override;

    CMultiListCtrl m_list;

private:
    void DoDataExchange(CDataExchange& exchange) override;
    BOOL OnInitDialog() override;
    // Enter belongs to the cell editors, and one press too many must not close the pop-up.
    void OnOK() override {}

    void InitListColumns();
    void OnButtonOK();
    void OnPopupCancel() { OnCancel(); }

    const CString m_title;
    const CString m_hint;
    const std::span<const GridColumn> m_columns;
    std::vector<std::optional<XEDITPARAMS>> m_editParams; // by column
    // Rows are as high as their images. At the height of the text, the grid lines would cut off its descenders.
    const CImageList m_rowSpacer{{1, 15}, ILC_COLOR, 0, 0};
    CCxTextButton m_btnOK;
    CCxTextButton m_btnCancel;
};
