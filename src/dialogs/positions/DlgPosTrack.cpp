#include "dialogs/positions/DlgPosTrack.h"

#include "resources/PositionsIds.h"

namespace
{
constexpr NumberField kInterval{
    .edit = IDC_TRACK_INTERVAL, .label = Text::TrackInterval, .maxChars = 4, .range = {0, 1800}};
constexpr NumberField kValidity{
    .edit = IDC_TRACK_VALIDITY, .label = Text::TrackValidity, .maxChars = 5, .range = kWordRange};
constexpr Caption kIntervalHint{IDC_TRACK_INTERVAL_HINT, Text::TrackIntervalHint};
} // namespace

CDlgPosTrack::CDlgPosTrack() : CFormDlg({.command = 0x8202}) {}

BOOL CDlgPosTrack::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kInterval, kIntervalHint, kValidity);
    return TRUE;
}

BOOL CDlgPosTrack::CheckInput()
{
    return RequireFilled({kInterval, kValidity});
}

Json::Value CDlgPosTrack::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "TIBT", NumberOf(kInterval)); // 0 stops the tracking
    JsonSetInt(body, "POTR", NumberOf(kValidity));
    return body;
}
