#pragma once

#include "dialogs/form/FormDlg.h"

// Deletes one or all of a terminal's circles, rectangles, polygons or routes, as the command type says.
class CDlgDeleteArea : public CFormDlg
{
public:
    explicit CDlgDeleteArea(int type);

private:
    BOOL OnInitDialog() override;
    void EnableControls(BOOL bEnable) override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
    bool RouteMessage(Message& message) override;

    bool DeletesAll() const { return IsChecked(m_deleteAll.control); }
    void OnClickedDeleteAll() const;

    const Caption m_deleteAll;
    const NumberField m_id;
};
