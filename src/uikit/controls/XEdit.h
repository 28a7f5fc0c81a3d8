#pragma once

#include "classlib/Controls.h"
#include "uikit/controls/EditParams.h"

// The grid list's in-cell edit. It reports with the WM_XEDIT_ messages and leaves the cells to the list.
//
// It never holds the mouse capture between clicks: that would swallow the click with which the operator leaves it.
class CXEdit : public CEdit
{
public:
    // Without an owner it reports to its parent.
    explicit CXEdit(const CWnd* pOwner = nullptr) : m_pOwnerList(pOwner) {}

    void SetParams(const XEDITPARAMS& params);
    // Shows the editor, with the focus and all of the text selected.
    void BeginEdit(const CString& text);
    // Hides the editor and forgets its text, without a report. The focus, if it is here, goes to the owner.
    void EndEdit();

    bool IsTextValid() const { return m_params.Accepts(GetWindowText().View()); }
    // Shows the balloon and holds the operator in the editor.
    void RefuseText();

protected:
    bool RouteMessage(Message& message) override;
    BOOL PreTranslateMessage(MSG& queued) override;

private:
    LRESULT OnCreate(const CREATESTRUCT&);
    void OnPaint();
    void OnKillFocus(HWND);
    LRESULT OnGetDlgCode(WPARAM key, LPARAM);
    bool ReportEndingKey(WPARAM key) const;
    void Report(UINT id, WPARAM w = 0) const { ::SendMessage(GetOwner(), id, w, 0); }
    HWND GetOwner() const { return m_pOwnerList ? m_pOwnerList->GetSafeHwnd() : GetParent(); }

    const CWnd* m_pOwnerList;
    CString m_strStartText;
    XEDITPARAMS m_params;
    bool m_bEditing = false;
};
