#include "dialogs/multimedia/DlgSetupSnapShot.h"

#include "dialogs/multimedia/MediaFields.h"

namespace
{
constexpr Choice kResolutions[]{{L"320*240", 1}, {L"640*480", 2}, {L"800*600", 3}, {L"1024*768", 4},
                                {L"176*144", 5}, {L"352*288", 6}, {L"704*288", 7}, {L"704*576", 8}};

constexpr NumberField kChannel{IDC_SHOT_CHANNEL, Text::Channel, 3, {1, 255}, L"1"};
constexpr NumberField kCommand{IDC_SHOT_COMMAND, Text::ShotCommand, 5, kWordRange, L"0"};
constexpr NumberField kInterval{IDC_SHOT_INTERVAL, Text::ShotInterval, 5, kWordRange, L"0"};
constexpr ComboField kSaveFlag{IDC_SHOT_SAVE, Text::SaveFlag, kSaveFlags};
constexpr ComboField kResolution{IDC_SHOT_RESOLUTION, Text::Resolution, kResolutions};
constexpr NumberField kQuality{IDC_SHOT_QUALITY, Text::ImageQuality, 2, {1, 10}, L"1"};
constexpr NumberField kBrightness{IDC_SHOT_BRIGHTNESS, Text::Brightness, 3, kByteRange, L"0"};
constexpr NumberField kContrast{IDC_SHOT_CONTRAST, Text::Contrast, 3, {0, 127}, L"0"};
constexpr NumberField kSaturation{IDC_SHOT_SATURATION, Text::Saturation, 3, {0, 127}, L"0"};
constexpr NumberField kChroma{IDC_SHOT_CHROMA, Text::Chroma, 3, kByteRange, L"0"};

constexpr Caption kCaptions[]{
    {IDC_SHOT_COMMAND_GROUP, Text::Send},
    {IDC_SHOT_COMMAND_HINT, Text::ShotCommandHint},
    {IDC_SHOT_INTERVAL_HINT, Text::ShotIntervalHint},
    {IDC_SHOT_IMAGE_GROUP, Text::ImageSettings},
    {IDC_SHOT_QUALITY_HINT, Text::ImageQualityHint},
};
} // namespace

CDlgSetupSnapShot::CDlgSetupSnapShot() : CFormDlg({.command = 0x8801}) {}

BOOL CDlgSetupSnapShot::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kCaptions, kChannel, kCommand, kInterval, kSaveFlag);
    Add(kResolution, kQuality, kBrightness, kContrast, kSaturation, kChroma);
    return TRUE;
}

BOOL CDlgSetupSnapShot::CheckInput()
{
    return RequireFilled({kChannel, kCommand, kInterval, kQuality, kBrightness, kContrast, kSaturation, kChroma});
}

Json::Value CDlgSetupSnapShot::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "CHID", NumberOf(kChannel));
    JsonSetInt(body, "SNOR", NumberOf(kCommand)); // the number of photos; 0 stops, 65535 records a video
    JsonSetInt(body, "SNBT", NumberOf(kInterval));
    JsonSetInt(body, "SALA", ValueOf(kSaveFlag));
    JsonSetInt(body, "PIX", ValueOf(kResolution));
    JsonSetInt(body, "PIC", NumberOf(kQuality));
    JsonSetInt(body, "BRI", NumberOf(kBrightness));
    JsonSetInt(body, "CT", NumberOf(kContrast));
    JsonSetInt(body, "HUE", NumberOf(kSaturation)); // despite the key's name
    JsonSetInt(body, "COLOR", NumberOf(kChroma));
    return body;
}
