#include "dialogs/messages/DlgSendQuition.h"

#include "dialogs/messages/DisplayFlags.h"
#include "host/Haldricu.h"
#include "resources/MessagesIds.h"

namespace
{
constexpr int kMaxChars = 127;

constexpr FlagBox kFlags[]{
    {IDC_QUESTION_URGENT, Text::Urgent, DISPLAY_URGENT},
    {IDC_QUESTION_READ_ALOUD, Text::ReadAloud, DISPLAY_READ_ALOUD},
    {IDC_QUESTION_ON_AD_SCREEN, Text::ShowOnAdScreen, DISPLAY_ON_AD_SCREEN},
};
constexpr TextField kQuestion{.edit = IDC_QUESTION_TEXT, .label = Text::Question, .maxChars = kMaxChars};
constexpr TextField kAnswers[]{
    {.edit = IDC_QUESTION_ANSWER1, .label = {Text::AnswerPrefix, L"1"}, .maxChars = kMaxChars},
    {.edit = IDC_QUESTION_ANSWER2, .label = {Text::AnswerPrefix, L"2"}, .maxChars = kMaxChars},
    {.edit = IDC_QUESTION_ANSWER3, .label = {Text::AnswerPrefix, L"3"}, .maxChars = kMaxChars},
    {.edit = IDC_QUESTION_ANSWER4, .label = {Text::AnswerPrefix, L"4"}, .maxChars = kMaxChars},
};
constexpr TextField kChosen{.edit = IDC_QUESTION_CHOSEN, .label = Text::ChosenAnswer};
constexpr Caption kCaptions[]{
    {IDC_QUESTION_FLAGS_GROUP, Text::Flag},
    {IDC_QUESTION_GROUP, Text::Question},
    {IDC_QUESTION_TEXT_HINT, Text::Max127CharsHint},
    {IDC_QUESTION_ANSWER1_HINT, Text::Max127CharsHint},
    {IDC_QUESTION_ANSWER2_HINT, Text::Max127CharsHint},
    {IDC_QUESTION_ANSWER3_HINT, Text::Max127CharsHint},
    {IDC_QUESTION_ANSWER4_HINT, Text::Max127CharsHint},
    {IDC_QUESTION_REPLY_GROUP, Text::DriverReply},
};
} // namespace

CDlgSendQuition::CDlgSendQuition() : CFormDlg({.command = 0x8302, .closeBy = CloseBy::Posting}) {}

BOOL CDlgSendQuition::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kCaptions, kFlags, kQuestion, kAnswers, kChosen);
    return TRUE;
}

Json::Value CDlgSendQuition::BuildRequest()
{
    m_answers.clear();
    for (const TextField& field : kAnswers)
    {
        if (CString answer = TextOf(field); !answer.IsEmpty())
            m_answers.push_back(std::move(answer));
    }

    Json::Value body;
    JsonSetInt(body, "Flag", FlagsOf(kFlags));
    JsonSetString(body, "QS", TextOf(kQuestion));
    for (int id = 0; const CString& answer : m_answers)
    {
        Json::Value item;
        JsonSetInt(item, "ASR", id++);
        JsonSetString(item, "TEXT", answer);
        JsonAppend(body, "ANSL", item);
    }
    return body;
}

void CDlgSendQuition::OnBeforeSend(const char* /*pszDevIdno*/)
{
    SetText(kChosen.edit, L"");

    // Hosts expect the keys to be the positions on screen, although the ids skip the empty answers.
    for (int key = 0; const TextField& field : kAnswers)
        COMMONINI_WriteIniStrEx(SETTING_ANSWERS, key++, TextOf(field));
}

void CDlgSendQuition::OnCmdResult(int nErr, const char* pszJson)
{
    if (nErr == 0)
        ShowChosenAnswer(pszJson);
    CFormDlg::OnCmdResult(nErr, pszJson);
}

void CDlgSendQuition::ShowChosenAnswer(const char* pszJson) const
{
    Json::Value reply;
    int id = 0;
    if (JsonFromText(pszJson, &reply) && JsonGetInt(reply, "ASR", &id) && id >= 0 && id < std::ssize(m_answers))
        SetText(kChosen.edit, m_answers[id]);
}
