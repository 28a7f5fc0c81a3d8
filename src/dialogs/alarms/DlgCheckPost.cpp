#include "dialogs/alarms/DlgCheckPost.h"

#include "common/Encoding.h"
#include "host/HostContext.h"
#include "resources/AlarmsIds.h"

namespace
{
constexpr UINT WM_CHECKPOST_RESULT = WM_USER + 32;

constexpr Caption kQuestionLabel{IDC_INSPECT_QUESTION_LABEL, Text::Content};
constexpr TextField kAnswer{.edit = IDC_INSPECT_ANSWER, .label = Text::Response, .maxChars = 256};
constexpr Caption kAnswerHint{IDC_INSPECT_ANSWER_HINT, Text::ResponseHint};

CString FormatQuestion(const Platform809Record& inspection, const HostPlatformRecord* request)
{
    CString prefix;
    if (request)
    {
        prefix = CString::Format(L"%s:%d\r\n%s:%d\r\n%s:%s\r\n", Localize(Text::InspectionObjectType),
                                 request->objectType, Localize(Text::InspectionMessageId), request->source,
                                 Localize(Text::InspectionObjectId), CString::FromAnsi(FieldText(request->text)));
    }
    return prefix + Localize(Text::Content) + L":" + CString::FromAnsi(FieldText(inspection.text));
}
} // namespace

CDlgCheckPost::CDlgCheckPost() : CMessageCentreDlg(WM_CHECKPOST_RESULT)
{
    m_bWhiteBackground = false;
}

BOOL CDlgCheckPost::OnInitDialog()
{
    CMessageCentreDlg::OnInitDialog();
    Add(kQuestionLabel, kAnswer, kAnswerHint);
    m_CheckPost = g_HostContext.m_CheckPost;
    SetText(IDC_INSPECT_QUESTION, FormatQuestion(m_CheckPost, g_HostContext.m_pPlatformRecord));
    return TRUE;
}

// A text that fills its field goes without a terminator.
void CDlgCheckPost::OnSend()
{
    Platform809Record record{.infoId = m_CheckPost.infoId, .kind = Platform809Kind::InspectionAnswer};
    FieldText(m_CheckPost.device).copy(record.device, sizeof record.device);
    ToAnsiWithin(TextOf(kAnswer), sizeof record.text).copy(record.text, sizeof record.text);
    if (const HostPlatformRecord* const request = g_HostContext.m_pPlatformRecord)
    {
        record.objectType = static_cast<std::uint8_t>(request->objectType);
        FieldText(request->text).copy(record.objectId, sizeof record.objectId);
    }
    Submit(record);
}

void CDlgCheckPost::ReportSuccess()
{
    const std::string answer = TextOf(kAnswer).ToAnsi();
    ::SendMessage(GetParent(), WM_DLGMAIN_CHECKPOST_ANSWER, reinterpret_cast<WPARAM>(answer.c_str()), 0);
    CMessageCentreDlg::ReportSuccess();
}
