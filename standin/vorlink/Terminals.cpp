// What the simulated terminals and the server behind them answer.

#include "haldricu/Control.h"
#include "host/Records.h"
#include "vorlink/Control.h"

#include <json/json.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace vorlink
{
namespace
{
using namespace std::chrono_literals;
using haldricu::VehicleSummary;
using Time = std::chrono::local_seconds;

// The library's code for any reply that names an "Error".
constexpr int kTerminalFailure = 1;

// Values of the header's "Command". Any other command gets an empty object, which counts as
// success.
enum MessageId
{
    kPositionQuery = 0x8201,
    kQuestion = 0x8302,
    kRecorderData = 0x8700,
    kMediaSearch = 0x8802,
};

enum RecorderWord
{
    kDriver = 1,
    kClock = 2,
    kMileage = 3,
    kCoefficient = 4,
    kSpeeds = 5,
    kVehicle = 6,
    kAccident = 7,
    kRecentMileage = 8,
    kRecentSpeeds = 9,
    kLongDriving = 0x11,
};

Json::Value Object(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    Json::Value object(Json::objectValue);
    for (const auto& [key, value] : members)
        object[key] = value;
    return object;
}

template <class MakeElement>
Json::Value List(int count, MakeElement element)
{
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < count; ++i)
        list.append(element(i));
    return list;
}

// Throws Json::Exception for anything but an object or an empty text, as Json::Value does for a wrong type.
Json::Value ParseObject(const std::string& text)
{
    // Starts as an object, so that an empty text gives one without members and not a null value.
    Json::Value value(Json::objectValue);
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!text.empty() && !(reader->parse(text.data(), text.data() + text.size(), &value, nullptr) && value.isObject()))
        throw Json::RuntimeError("not a JSON object");
    return value;
}

std::string Write(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

std::string ToUtf8(const std::wstring& text)
{
    // One UTF-16 unit takes at most three bytes, and a surrogate pair four for its two units, so
    // the buffer always suffices.
    constexpr int kMostBytesPerUnit = 3;
    const int length = static_cast<int>(text.size());
    std::string bytes(text.size() * kMostBytesPerUnit, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), length * kMostBytesPerUnit, nullptr,
                                     nullptr));
    return bytes;
}

Time MakeTime(int year, unsigned month, unsigned day, int hour, int minute, int second)
{
    const std::chrono::local_days date(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
    return date + hour * 1h + minute * 1min + second * 1s;
}

Time Now()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return MakeTime(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
}

// A command's time is YYMMDDhhmmss.
Time ParseTime(const Json::Value& text)
{
    int year, hour, minute, second;
    unsigned month, day;
    // Two digits a field: "240315083005" is 2024-03-15 08:30:05. A missing time reads as an empty
    // string, fills no field and throws, which TerminalAnswer reports as malformed.
    if (std::sscanf(text.asString().c_str(), "%2d%2u%2u%2d%2d%2d", &year, &month, &day, &hour, &minute, &second) != 6)
        throw Json::RuntimeError("not a time");
    return MakeTime(2000 + year, month, day, hour, minute, second);
}

std::string TimeText(Time time)
{
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    // Seconds since midnight: 30605 gives 8 hours, 510 % 60 = 30 minutes and 5 seconds.
    const int second = static_cast<int>((time - midnight).count());
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), second / 3600, second / 60 % 60, second % 60);
    return text;
}

// Sets one vehicle's figures apart from the next one's, and keeps them the same from run to run.
int SeedOf(const VehicleSummary& vehicle)
{
    // Unsigned, so that a large id wraps instead of overflowing. The result lies in 0 to 999; the
    // ids 1 and 2 give 37 and 74.
    return static_cast<int>(static_cast<unsigned>(vehicle.id) * 37 % 1000);
}

Json::Value Position(int seed)
{
    // With the seed 74 the position is 22546660, 114059620, the speed 74 % 70 = 4 and the
    // direction 74.
    return Object({{"DTM", TimeText(Now())},
                   {"LAT", 22'540'000 + seed * 90},
                   {"LON", 114'050'000 + seed * 130},
                   {"SPD", seed % 70},
                   {"DIR", seed % 360}});
}

// The driver picks the last answer: the first has the id 0, which an unread reply would give as well.
Json::Value ChosenAnswer(const Json::Value& question)
{
    const Json::Value& answers = question["ANSL"];
    // The check for empty comes first because size() is unsigned: 0 - 1 would be a huge index. A
    // question without answers gets an empty object.
    return answers.empty() ? Object({}) : Object({{"ASR", answers[answers.size() - 1]["ASR"]}});
}

Json::Value StoredMedia(const Json::Value& query, int seed)
{
    constexpr int kMostItems = 6;
    constexpr int kCameras = 4;
    const Time begin = ParseTime(query["BTM"]);
    const std::chrono::seconds span = ParseTime(query["ETM"]) - begin;
    const int channel = query["CHID"].asInt(); // 0 asks for all
    // One item, and one more for each full minute, up to six: two minutes give 3, ten minutes 6.
    // An end before the beginning gives none.
    const int count = span < 0s ? 0 : static_cast<int>(std::min<long long>(kMostItems, 1 + span / 1min));

    const auto item = [&](int i) {
        // The items divide the span evenly and keep off its ends: three in 120 seconds fall at 30,
        // 60 and 90. With at most six items, seed * 10 + i keeps the ids of different seeds apart.
        // A search of all channels goes through 1 to 4 and starts again.
        return Object({{"MDID", 1000 + seed * 10 + i},
                       {"CHID", channel != 0 ? channel : 1 + i % kCameras},
                       {"METY", query["METY"]},
                       {"EVCO", query["EVCO"]},
                       {"DTM", TimeText(begin + span * (i + 1) / (count + 1))}});
    };
    return Object({{"Item", List(count, item)}});
}

Json::Value SpeedRecords(Time first, int seed)
{
    constexpr int kSpeedsKmh[] = {0, 18, 42, 57, 61, 48, 33, 12};
    // One sample a minute, scaled by 100 to 119 percent. Multiplying before the division keeps the
    // precision: with the seed 37, 42 becomes 42 * 117 / 100 = 49.
    return List(std::ssize(kSpeedsKmh), [&](int i) {
        return Object({{"DTM", TimeText(first + i * 1min)}, {"SPD", kSpeedsKmh[i] * (100 + seed % 20) / 100}});
    });
}

// An emergency stop: the brake comes on with the third sample.
Json::Value AccidentSamples()
{
    constexpr int kSpeedsKmh[] = {62, 62, 60, 51, 38, 24, 9, 0};
    constexpr int kBrakeSignal = 0x80;
    return List(std::ssize(kSpeedsKmh), [&](int i) {
        return Object({{"SIN", i < 2 ? 0 : kBrakeSignal}, {"SPD", kSpeedsKmh[i]}});
    });
}

Json::Value LongDrives(Time now)
{
    return List(2, [now](int i) {
        // The drives begin 53 and 27 hours ago and last 4:20 and 4:37, so both are over and they
        // do not overlap.
        const Time begin = now - 53h + i * 26h;
        return Object({{"BTM", TimeText(begin)}, {"ETM", TimeText(begin + 4h + 20min + i * 17min)}});
    });
}

Json::Value RecorderData(int word, const VehicleSummary& vehicle)
{
    const int seed = SeedOf(vehicle);
    const Time now = Now();
    // The seed stays below 1000, so the sum has four digits and the number keeps its length. The
    // VIN below relies on the same with six.
    const std::string licence = "44030119800101" + std::to_string(1000 + seed);
    switch (word)
    {
    case kDriver: return Object({{"GDI", 1 + seed % 255}, {"GCP", licence}});
    case kClock: return Object({{"DTM", TimeText(now)}});
    case kMileage: return Object({{"DTM", TimeText(now)}, {"MILE", 31'205 + seed * 11}});
    case kRecentMileage: return Object({{"DTM", TimeText(now)}, {"MILE", 4'103 + seed}});
    case kCoefficient: return Object({{"FEA", 3'600 + seed}});
    case kSpeeds: return Object({{"Item", SpeedRecords(now - 100h, seed)}});
    // Eight samples from ten minutes ago end three minutes ago. The shifted seed makes the scale
    // differ from that of kSpeeds.
    case kRecentSpeeds: return Object({{"Item", SpeedRecords(now - 10min, seed + 7)}});
    case kVehicle:
        return Object({{"CARID", ToUtf8(vehicle.plate)},
                       {"SORT", "大型汽车"},
                       {"VIN", "LTM6AB3C5R0" + std::to_string(100'000 + seed)}});
    case kAccident: return Object({{"DTM", TimeText(now - 30h)}, {"Item", AccidentSamples()}});
    case kLongDriving: return Object({{"GDI", licence}, {"Item", LongDrives(now)}});
    default: return Object({{"Error", haldricu::kUnsupported}});
    }
}

Json::Value TerminalAnswer(const Request& request, const VehicleSummary& vehicle)
{
    try
    {
        // Parsed before the command is looked at, so a malformed body is an error even for a
        // command that does not use it.
        const Json::Value body = ParseObject(request.body);
        // A header without "Command" reads as 0 and takes the default.
        switch (ParseObject(request.header)["Command"].asInt())
        {
        case kPositionQuery: return Position(SeedOf(vehicle));
        case kQuestion: return ChosenAnswer(body);
        case kMediaSearch: return StoredMedia(body, SeedOf(vehicle));
        case kRecorderData: return RecorderData(body["CDID"].asInt(), vehicle);
        default: return Object({});
        }
    }
    catch (const Json::Exception&)
    {
        return Object({{"Error", haldricu::kMalformed}});
    }
}

Reply NormalReply(Json::Value answer)
{
    // A missing "Error" reads as 0 and is then written out, so an empty object becomes {"Error":0}
    // with code 0. For any other value the code is just kTerminalFailure, and the text holds the
    // exact error.
    const int error = answer["Error"].asInt();
    answer["Error"] = error;
    return {.code = error != 0 ? kTerminalFailure : 0, .text = Write(answer)};
}
} // namespace

// Network::Start calls this with its lock held, so it must not call back into Network.
std::string TerminalNamedBy(const Request& request)
{
    switch (request.channel)
    {
    case Channel::Alarm: return std::string(FieldText(RecordOf<AlarmHandleRecord>(request).param1));
    case Channel::Platform: return std::string(FieldText(RecordOf<Platform809Record>(request).device));
    default: return request.devIdno;
    }
}

Reply SimulatedReply(const Request& request)
{
    const std::optional<VehicleSummary> vehicle = haldricu::VehicleOfTerminal(TerminalNamedBy(request));
    const bool offline = vehicle && !vehicle->online;
    // On a weak signal every other request is lost: the first, with 0 earlier ones, times out, the
    // second is answered, the third times out again. The reply has no text, so a normal callback
    // gets a null pointer. Being offline goes first.
    if (vehicle && !offline && vehicle->weakSignal && request.earlier % 2 == 0)
        return {.code = haldricu::kTimedOut};

    // A record goes to the server, and need not name a terminal at all.
    if (request.channel != Channel::Normal)
        return {.code = offline ? haldricu::kOffline : haldricu::kSuccess};
    // Only a normal command needs a known terminal; a record for an unknown one has already
    // succeeded above.
    if (!vehicle || offline)
        return NormalReply(Object({{"Error", offline ? haldricu::kOffline : haldricu::kUnknownTerminal}}));
    return NormalReply(TerminalAnswer(request, *vehicle));
}
} // namespace vorlink
