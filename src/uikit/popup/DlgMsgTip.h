#pragma once

#include "common/Text.h"
#include "uikit/popup/DlgPopupBase.h"

// A tip's buttons, and what it can end with. Any other number serves as MSGTIP_OK.
constexpr int MSGTIP_OK = 0;          // IDOK
constexpr int MSGTIP_OKCANCEL = 1;    // IDOK, IDCANCEL
constexpr int MSGTIP_YESNOCANCEL = 3; // IDYES, IDNO, IDCANCEL
constexpr int MSGTIP_YES = 4;         // IDYES

// The module's message box.
class CDlgMsgTip : public CDlgPopupBase
{
public:
    explicit CDlgMsgTip(int style, HWND parent = nullptr);

    // Before DoModal.
    void SetText(const CString& message, const CString& caption);

protected:
    int OnClientCreate(const CREATESTRUCT&) override;
    void OnClientDraw(HDC dc) override;
    void OnOK() override;
    void OnCancel() override;
    bool RouteMessage(Message& message) override;
    BOOL PreTranslateMessage(MSG& queued) override;

private:
    bool HasCancelButton() const { return m_nStyle == MSGTIP_OKCANCEL || HasNoButton(); }
    bool HasNoButton() const { return m_nStyle == MSGTIP_YESNOCANCEL; }

    CRect GetMessageRect() const;
    void GrowToFitMessage() const;
    void DrawMessage(HDC dc) const;
    void ArrangeButtons();
    void OnBtnNo();

    int m_nStyle;
    std::shared_ptr<CImgBase> m_icon;
    CString m_strCaption;
    CString m_strMessage;
    CCxTextButton m_btnOK;
    CCxTextButton m_btnNo;
    CCxTextButton m_btnCancel;
};

// Both return when the tip is closed, and the window that asked may be gone by then.
int ShowMsgTip(const CString& text, int style = MSGTIP_OK);
int ShowMsgTipId(Text text);
