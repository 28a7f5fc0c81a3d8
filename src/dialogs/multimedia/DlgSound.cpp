#include "dialogs/multimedia/DlgSound.h"

#include "dialogs/multimedia/MediaFields.h"

namespace
{
constexpr Choice kCommands[]{{Text::StopRecording, 0}, {Text::StartRecording, 1}};
constexpr Choice kRates[]{{L"8k", 0}, {L"11k", 1}, {L"23k", 2}, {L"32k", 3}};

constexpr NumberField kTime{
    .edit = IDC_SOUND_TIME, .label = Text::RecordingTime, .maxChars = 5, .range = kWordRange, .start = L"0"};
constexpr Caption kTimeHint{IDC_SOUND_TIME_HINT, Text::RecordingTimeHint};
constexpr ComboField kCommand{.combo = IDC_SOUND_COMMAND, .label = Text::RecordingCommand, .choices = kCommands};
constexpr ComboField kSaveFlag{.combo = IDC_SOUND_SAVE, .label = Text::SaveFlag, .choices = kSaveFlags};
constexpr ComboField kRate{.combo = IDC_SOUND_RATE, .label = Text::SamplingRate, .choices = kRates};
} // namespace

CDlgSound::CDlgSound() : CFormDlg({.command = 0x8804}) {}

BOOL CDlgSound::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kTime, kTimeHint, kCommand, kSaveFlag, kRate);
    KeepEnabled({IDC_BTN_SEND, IDC_BTN_CANCEL});
    return TRUE;
}

BOOL CDlgSound::CheckInput()
{
    return RequireFilled({kTime});
}

Json::Value CDlgSound::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "SOTI", NumberOf(kTime)); // 0 records until stopped
    JsonSetInt(body, "SOOR", ValueOf(kCommand));
    JsonSetInt(body, "SALA", ValueOf(kSaveFlag));
    JsonSetInt(body, "VOICE", ValueOf(kRate));
    return body;
}
