#pragma once

#include "classlib/Wnd.h"

// Values live in the controls alone, so all that is exchanged is which object serves which control.
struct CDataExchange
{
    CWnd& m_dialog;
};

void DDX_Control(CDataExchange& exchange, int id, CWnd& control);

class CDialog : public CWnd
{
public:
    // The template and the parent serve DoModal.
    explicit CDialog(UINT nIDTemplate = 0, HWND parent = nullptr) : m_templateId(nIDTemplate), m_parent(parent) {}

    BOOL Create(UINT nIDTemplate, HWND parent);

    // Returns what EndDialog was given, IDCANCEL when the dialog or the window that started it is destroyed
    // first, and -1 when it cannot be created. Without a parent it belongs to the window that started it.
    int DoModal();
    // Does nothing to a modeless dialog: Enter or Escape must not make a part of a window vanish.
    void EndDialog(int result);

    BOOL DestroyWindow() override;

protected:
    virtual void DoDataExchange(CDataExchange&) {}
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    bool RouteMessage(Message& message) override;
    BOOL PreTranslateMessage(MSG& queued) override;

private:
    HWND ChooseOwner(const CWnd* starter) const;
    void CenterOver(HWND owner) const;
    void RunModalLoop();
    void ReleaseOwner();

    UINT m_templateId;
    HWND m_parent;
    HWND m_disabledOwner = nullptr;
    bool m_modal = false;
    std::optional<int> m_result;
};
