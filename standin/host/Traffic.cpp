/*
 * Logs, in an edit control, the requests, replies and host messages that the program exchanges.
 * Any thread may hand Note a closure; it queues the closure and posts a message, and the window's
 * own thread then runs ShowNoted, which calls the closures for their text and appends it. The
 * mutex guards only the queue, so wording and drawing are done without it. The view observes the
 * library from PreSubclassWindow until WM_DESTROY.
 */
#include "Traffic.h"

#include "Masking.h"
#include "Phrase.h"
#include "host/Exports.h"
#include "host/Haldricu.h"
#include "vorlink/Control.h"

#include <utility>

namespace
{
constexpr UINT WM_TRAFFIC_NOTED = WM_APP;

template <size_t Size>
CString Field(const char (&field)[Size])
{
    return CString::FromAnsi(FieldText(field));
}

CString DescribeCommand(const vorlink::Request& request)
{
    // Both wordings of a Phrase must take the same arguments in the same order, since one Format
    // call serves either.
    constexpr Phrase kCommand{L"Command to %s\r\n%s", L"指令，发往 %s\r\n%s"};
    CString text = CString::Format(kCommand.Text(), CString::FromAnsi(request.devIdno),
                                   CString::FromAnsi(request.header).Trimmed());
    // The body may hold passwords, so it goes through MaskPasswords before it can reach the
    // screen.
    if (!request.body.empty())
        text += L"\r\n" + CString::FromAnsi(MaskPasswords(request.body)).Trimmed();
    return text;
}

CString Describe(const AlarmHandleRecord& record)
{
    constexpr Phrase kRecord{L"Alarm handling record\r\nterminal: %s\r\nalarm: %s\r\nnote: %s\r\nhandled: %d",
                             L"报警处理记录\r\n终端：%s\r\n报警：%s\r\n处理内容：%s\r\n已处理：%d"};
    return CString::Format(kRecord.Text(), Field(record.param1), Field(record.param2), Field(record.note),
                           record.handled);
}

CString Describe(const Platform809Record& record)
{
    constexpr Phrase kHead{L"Platform record of kind %d\r\nterminal: %s\r\ninfo id: %d\r\n",
                           L"平台应答记录，类型 %d\r\n终端：%s\r\n信息 ID：%d\r\n"};
    constexpr Phrase kAnswer{L"answer: %s\r\nobject type: %d\r\nobject id: %s",
                             L"应答：%s\r\n对象类型：%d\r\n对象 ID：%s"};
    constexpr Phrase kResult{L"result: %d", L"处理结果：%d"};
    return CString::Format(kHead.Text(), static_cast<int>(record.kind), Field(record.device), record.infoId)
           + (record.kind == Platform809Kind::InspectionAnswer
                  ? CString::Format(kAnswer.Text(), Field(record.text), record.objectType, Field(record.objectId))
                  : CString::Format(kResult.Text(), record.result));
}

CString Describe(const vorlink::Request& request)
{
    switch (request.channel)
    {
    case vorlink::Channel::Alarm: return Describe(vorlink::RecordOf<AlarmHandleRecord>(request));
    case vorlink::Channel::Platform: return Describe(vorlink::RecordOf<Platform809Record>(request));
    default: return DescribeCommand(request);
    }
}

CString Describe(const vorlink::Reply& reply)
{
    const CString head = CString::Format(Phrase{L"Reply, code %d", L"应答，代码 %d"}.Text(), reply.code);
    return reply.text ? head + L"\r\n" + FromUtf8(*reply.text) : head;
}

CString DescribeHostMessage(UINT id, WPARAM w, LPARAM l)
{
    constexpr Phrase kHandled{L"0x%X to the host: the alarm is handled (%d, %d)",
                              L"0x%X 发给宿主：报警已处理（%d, %d）"};
    constexpr Phrase kAnswered{L"0x%X to the host: the inspection is answered\r\n%s",
                               L"0x%X 发给宿主：查岗已应答\r\n%s"};
    switch (id)
    {
    case WM_DLGMAIN_ALARM_HANDLED:
        return CString::Format(kHandled.Text(), id, static_cast<int>(w), static_cast<int>(l));
    case WM_DLGMAIN_CHECKPOST_ANSWER:
        return CString::Format(kAnswered.Text(), id, CString::FromAnsi(reinterpret_cast<const char*>(w)));
    // Any id without a case above is shown as WM_CLOSE, so a further message needs a case of its
    // own.
    default: return Phrase{L"WM_CLOSE to the host", L"WM_CLOSE 发给宿主"}.Text();
    }
}
} // namespace

CString FromUtf8(std::string_view bytes)
{
    const int size = static_cast<int>(bytes.size());
    // UTF-16 never needs more units than UTF-8 has bytes: a three-byte Chinese character becomes
    // one unit, a four-byte character two. For empty input the call returns 0 and the text stays
    // empty.
    std::wstring text(size, L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, text.data(), size));
    return CString(text);
}

void WINAPI CTrafficView::OnRollCallResult(int code, const char* devIdno, void* view)
{
    // The text is made later, on the window's thread, so the IDNO is copied now and devIdno is not
    // needed after the return.
    static_cast<CTrafficView*>(view)->Note([code, idno = std::string(devIdno)] {
        constexpr Phrase kResult{L"Roll call of %s: %s", L"点名 %s：%s"};
        return CString::Format(kResult.Text(), CString::FromAnsi(idno), IDIRErrorString(code));
    });
}

void CTrafficView::NoteHostMessage(UINT id, WPARAM w, LPARAM l)
{
    // Worded at once, unlike the other entries: w may point to the caller's text, which need not
    // outlive this call.
    Note([text = DescribeHostMessage(id, w, l)] { return text; });
}

void CTrafficView::PreSubclassWindow()
{
    // Set before Observe, since another thread may call Note as soon as the observer is in place.
    m_postTo = GetSafeHwnd();
    SendMessage(EM_SETLIMITTEXT, 0);
    vorlink::Observe([this](const vorlink::Request& request, const vorlink::Reply* reply) {
        // Serials count from 0, the log from 1. The closures below hold copies, because request
        // and reply are only lent for the call.
        const auto numbered = [number = request.serial + 1](const CString& text) {
            return CString::Format(L"#%d  %s", number, text);
        };
        if (reply)
            Note([numbered, answer = *reply] { return numbered(Describe(answer)); });
        else
            Note([numbered, request] { return numbered(Describe(request)); });
    });
}

bool CTrafficView::RouteMessage(Message& message)
{
    return MessageMap(this, message)
        .OnMessage(WM_TRAFFIC_NOTED, [this](WPARAM, LPARAM) { ShowNoted(); })
        // Tabbing into a log should not select all of it.
        .OnMessage(WM_GETDLGCODE, [](WPARAM, LPARAM) { return DLGC_WANTARROWS | DLGC_WANTCHARS; })
        .On<WM_DESTROY>([this] {
            // Waits for an observer that is still running, so that none uses this view afterwards.
            // Note must therefore post its message and not send it: a send would wait for this
            // thread while this thread waits here.
            vorlink::Observe(nullptr);
            Default();
        });
}

void CTrafficView::Note(std::function<CString()> describe)
{
    const std::scoped_lock lock(m_mutex);
    m_noted.push_back(std::move(describe));
    ::PostMessage(m_postTo, WM_TRAFFIC_NOTED, 0, 0);
}

void CTrafficView::ShowNoted()
{
    std::unique_lock lock(m_mutex);
    // Takes the whole queue, so one message may show several entries and the messages after it
    // find nothing left.
    const auto noted = std::exchange(m_noted, {});
    lock.unlock();
    for (const auto& describe : noted)
        Append(describe());
}

void CTrafficView::Append(const CString& entry) const
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    const int end = GetWindowTextLength(GetSafeHwnd());
    const CString text = CString::Format(L"%s%02d:%02d:%02d  %s", end > 0 ? L"\r\n\r\n" : L"", now.wHour, now.wMinute,
                                         now.wSecond, entry);
    // An empty selection at the end makes EM_REPLACESEL insert there and keep the older text,
    // whatever the user had selected.
    SendMessage(EM_SETSEL, end, end);
    SendMessage(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.GetString()));
    SendMessage(WM_VSCROLL, SB_BOTTOM);
}
