#pragma once

#include "Installation.h"
#include "SampleIds.h"
#include "support/Driver.h"
#include "uikit/popup/DlgPopupBase.h"

#include <functional>

class CSamplePopup : public CDlgPopupBase
{
public:
    CSamplePopup() : CDlgPopupBase(IDD_SAMPLE_POPUP) {}

    CCxTextButton button;
    CCxLongTextButton longButton;
    CCxButton plainButton;

    int presses = 0;
    std::function<void()> onPress = [this] { ++presses; };

protected:
    void DoDataExchange(CDataExchange& exchange) override
    {
        DDX_Control(exchange, IDC_SAMPLE_BUTTON, button);
        DDX_Control(exchange, IDC_SAMPLE_LONG_BUTTON, longButton);
        DDX_Control(exchange, IDC_SAMPLE_PLAIN_BUTTON, plainButton);
    }

    BOOL OnInitDialog() override
    {
        CDlgPopupBase::OnInitDialog();
        for (CCxButton* each : std::initializer_list<CCxButton*>{&button, &longButton, &plainButton})
            each->SetImages();
        return TRUE;
    }

    bool RouteMessage(Message& message) override
    {
        return MessageMap(this, message).OnClicked(IDC_SAMPLE_BUTTON, onPress) || CDlgPopupBase::RouteMessage(message);
    }
};

// A pop-up with one button of each kind, in a theme whose pictures are one colour each.
class SamplePopup : public Installation
{
protected:
    static constexpr COLORREF kNormal = RGB(200, 0, 0);
    static constexpr COLORREF kOver = RGB(0, 200, 0);
    static constexpr COLORREF kDisabled = RGB(0, 0, 200);
    static constexpr COLORREF kLong = RGB(200, 200, 0);

    SamplePopup()
    {
        WritePicture(L"Theme\\Default\\btn_bk.jpg", {75, 24}, kNormal);
        WritePicture(L"Theme\\Default\\btn_bk_over.jpg", {10, 10}, kOver);
        WritePicture(L"Theme\\Default\\btn_bk_unenable.jpg", {10, 10}, kDisabled);
        WritePicture(L"Theme\\Default\\btn_long_bk.jpg", {200, 24}, kLong);
        WritePicture(L"Theme\\Default\\dlg_btn_exit.jpg", {22, 20}, kNormal);
        ui::MoveMouse({0, 0});
    }

    ~SamplePopup() override
    {
        ui::Act([this] { popup->DestroyWindow(); });
        ui::Run([this] { popup.reset(); });
    }

    void Open()
    {
        WearTheme();
        ui::Act([this] { result = popup->DoModal(); });
        dialog = Popup();
        ui::Act([this] { SetForegroundWindow(dialog.window); });
    }

    static void SetLeftButton(bool down)
    {
        mouse_event(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        ui::Settle();
    }

    std::unique_ptr<CSamplePopup> popup = std::make_unique<CSamplePopup>();
    DialogDriver dialog;
    int result = 0;
};
