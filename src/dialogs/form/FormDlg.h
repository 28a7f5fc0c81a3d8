#pragma once

#include "channel/BaseDlg.h"
#include "channel/JsonFields.h"
#include "classlib/OleDateTime.h"
#include "dialogs/form/Fields.h"
#include "resources/CommonIds.h"
#include "uikit/popup/CxButton.h"

#include <initializer_list>
#include <ranges>
#include <vector>

// Whether the host has closed the window by the time the cancel button's handler returns.
enum class CloseBy
{
    Sending,
    Posting,
};

struct FormSpec
{
    int command = 0; // the JT/T 808 message id
    CloseBy closeBy = CloseBy::Sending;
    int sendButton = IDC_BTN_SEND;
    Text sendCaption = Text::Send;
};

// What all command dialogs share. A dialog adds its field table in OnInitDialog and reads it in CheckInput and
// BuildRequest. The controls are the only store of the values, so what is checked and sent is what is on screen.
class CFormDlg : public CBaseDlg
{
protected:
    explicit CFormDlg(const FormSpec& spec) : m_spec(spec) {}

    // Gives fields, or arrays of them, their texts, limits and start values, and has them disabled during a send.
    template <class... Fields>
    void Add(const Fields&... fields)
    {
        (AddField(fields), ...);
    }
    // Exceptions, either way, to what is disabled during a send.
    void KeepEnabled(std::initializer_list<int> controls);
    void DisableWhileSending(int control);

    CString TextOf(const TextField& field) const;
    int NumberOf(const TextField& field) const;
    int ValueOf(const ComboField& field) const;
    int ValueOf(const RadioGroup& group) const;
    int FlagsOf(std::span<const FlagBox> boxes) const;
    bool IsChecked(int button) const;
    COleDateTime PickedIn(int picker) const;
    // YYMMDDhhmmss
    CString TimeOf(const TimeField& field) const;

    // Each shows a tip for its first failure.
    bool RequireFilled(std::initializer_list<TextField> fields);
    bool RequireBefore(const TimeField& begin, const TimeField& end);

    void SetText(int control, const wchar_t* text) const;
    void SetChecked(int button, bool checked) const;
    void SetReadOnly(int edit, bool readOnly) const;
    void Enable(int control, BOOL bEnable) const;
    void Focus(int control) const;
    void ShowBalloon(int edit, const CString& text) const;

    virtual void OnSend() { Send(m_spec.command); }
    void OnCancelClose() const;
    void OnCancelPostClose() const;

    void DoDataExchange(CDataExchange& exchange) override;
    BOOL OnInitDialog() override;
    void EnableControls(BOOL bEnable) override;
    bool RouteMessage(Message& message) override;

private:
    void AddField(const Caption& caption);
    void AddField(const TextField& field);
    void AddField(const NumberField& field);
    void AddField(const ComboField& field);
    void AddField(const FlagBox& box);
    void AddField(const RadioGroup& group);
    void AddField(const TimeField& field);
    void AddField(const std::ranges::range auto& fields)
    {
        for (const auto& field : fields)
            AddField(field);
    }
    void AddInput(int control, const Label& label);

    LRESULT SendTo(int control, UINT message, WPARAM w = 0, LPARAM l = 0) const;
    void OnKillFocusEdit(int edit) const;

    const FormSpec m_spec;
    CCxTextButton m_btnSend;
    CCxTextButton m_btnCancel;
    std::vector<int> m_inputs;
    std::vector<NumberField> m_numbers;
    HWND m_focusBeforeSend = nullptr;
};

// Sets a member to the text in the code page that terminals are sent.
void JsonSetString(Json::Value& obj, const char* key, const CString& text);
