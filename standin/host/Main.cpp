#include "HostIds.h"
#include "MainWindow.h"
#include "vorlink/Control.h"

#include <objidl.h>

#include <gdiplus.h>

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr LCID kChineseLocale = 0x0804;

enum ExitCode
{
    kClean = 0,
    kCannotStart = 1,
    kRulesBroken = 2,
};

struct Options
{
    std::optional<CommandType> type;
    std::optional<int> vehicle;
    bool chinese = false;
};

class CGdiPlusSession : CNonCopyable
{
public:
    CGdiPlusSession()
    {
        const Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
    }
    ~CGdiPlusSession() { Gdiplus::GdiplusShutdown(m_token); }

private:
    ULONG_PTR m_token = 0;
};

std::optional<int> ParseNumber(const wchar_t* text)
{
    wchar_t* end = nullptr;
    const int number = std::wcstol(text, &end, 10);
    return end != text && *end == L'\0' ? std::optional(number) : std::nullopt;
}

Options ParseOptions(std::span<wchar_t*> arguments)
{
    Options options;
    for (size_t i = 0; i < arguments.size(); i += 2)
    {
        const CString name = arguments[i];
        const CString value = i + 1 < arguments.size() ? arguments[i + 1] : L"";
        const std::optional<int> number = ParseNumber(value);
        if (name == L"--type" && number && *number >= 0 && *number < CMD_TYPE_COUNT)
            options.type = static_cast<CommandType>(*number);
        else if (name == L"--vehicle" && number)
            options.vehicle = number;
        else if (name == L"--lang" && (value == L"en" || value == L"zh"))
            options.chinese = value == L"zh";
        else
            throw StartFailure{CString::Format(L"\"%s\" is not understood.\n"
                                               "Usage: TamsorinHost [--type 0..%d] [--vehicle ID] [--lang en|zh]",
                                               (name + L" " + value).Trimmed(), CMD_TYPE_COUNT - 1)};
    }
    return options;
}

void UseChinese()
{
    // The thread's code page, 936 from here on, is the one in which the module writes to the terminals.
    SetThreadLocale(kChineseLocale);
    haldricu::SetLanguage("zh");
    Phrase::s_chinese = true;
}

void Run(const Options& options)
{
    constexpr Phrase kBadFleet{L"The fleet cannot be read.\n%s", L"无法读取车队数据。\n%s"};
    constexpr Phrase kNoVehicle{L"fleet.json has no vehicle with the id %d.", L"fleet.json 中没有 id 为 %d 的车辆。"};

    if (options.chinese)
        UseChinese();
    if (const std::string problem = haldricu::LoadFleetFile(); !problem.empty())
        throw StartFailure{CString::Format(kBadFleet.Text(), FromUtf8(problem))};

    const CGdiPlusSession gdiPlus;
    CTrafficView traffic;
    const CModule module;
    const auto window = MakeWindow<CMainWindow>(module, traffic);
    if (!window->Create(IDD_HOST_MAIN, nullptr))
        throw StartFailure{Phrase{L"No window can be opened.", L"无法打开窗口。"}.Text()};
    if (options.vehicle && !window->SelectVehicle(*options.vehicle))
        throw StartFailure{CString::Format(kNoVehicle.Text(), *options.vehicle)};

    window->ShowWindow(SW_SHOW);
    if (options.type)
        window->OpenCommandWindow(*options.type);

    for (MSG queued; GetMessage(&queued, nullptr, 0, 0) > 0;)
    {
        if (window->TranslateKeys(queued))
            continue;
        TranslateMessage(&queued);
        DispatchMessage(&queued);
    }
}

// With the module gone, nothing of the two libraries' may still be out.
ExitCode SettleAccounts()
{
    ExitCode code = kClean;
    for (const auto& complaints : {vorlink::Complaints(), haldricu::Complaints()})
    {
        for (const std::string& complaint : complaints)
        {
            std::fprintf(stderr, "%s\n", complaint.c_str());
            code = kRulesBroken;
        }
    }
    return code;
}

void Report(const StartFailure& failure)
{
    std::fprintf(stderr, "%s\n", failure.message.ToAnsi().c_str());
    std::fflush(stderr);

    // The window that failed has asked to quit, which would end the message box at once.
    MSG quit;
    PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    MessageBox(nullptr, failure.message, L"TamsorinHost", MB_ICONERROR);
}
} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    ExitCode code = kCannotStart;
    try
    {
        Run(ParseOptions(std::span(__wargv, __argc).subspan(1)));
        code = SettleAccounts();
    }
    catch (const StartFailure& failure)
    {
        Report(failure);
    }
    vorlink::Shutdown();
    return code;
}
