#include "dialogs/alarms/AlarmInfo.h"

#include "common/Encoding.h"
#include "common/Language.h"

#include <cstring>
#include <utility>

namespace
{
CString VehicleOf(const HostPlatformRecord& alarm)
{
    return FromUtf8(std::string(FieldText(alarm.vehicle)));
}

// The codes count from 1, and their texts have consecutive numbers.
CString NameOfCode(int code, Text first, Text last)
{
    const int count = static_cast<int>(last) - static_cast<int>(first) + 1;
    return Localize(1 <= code && code <= count ? Text{static_cast<int>(first) + code - 1} : Text::Other);
}

CString LevelOf(const HostPlatformRecord& alarm)
{
    std::int32_t level = 0;
    std::memcpy(&level, alarm.text, sizeof level);
    switch (level)
    {
    case 0: return Localize(Text::Urgent);
    case 1: return Localize(Text::LevelOrdinary);
    default: return {};
    }
}

CString FormatPackedTime(std::uint32_t packed)
{
    const auto bits = [packed](int first, int count) {
        return static_cast<int>(packed >> first & ((1U << count) - 1));
    };
    return CString::Format(L"%d-%02d-%02d %02d:%02d:%02d", bits(0, 6), bits(6, 4), bits(10, 5), bits(15, 5),
                           bits(20, 6), bits(26, 6));
}

// What stands before the first semicolon, and what after it.
std::pair<CString, CString> SplitOnce(const CString& list)
{
    const size_t semicolon = list.View().find(L';');
    if (semicolon == std::wstring_view::npos)
        return {list, {}};
    return {CString(list.View().substr(0, semicolon)), CString(list.View().substr(semicolon + 1))};
}
} // namespace

CString FormatAlarmInfo(const HostPlatformRecord& alarm)
{
    const auto [supervisor, contact] = SplitOnce(CString::FromAnsi(FieldText(alarm.text)));
    const auto [phone, email] = SplitOnce(contact);
    const std::pair<Text, CString> lines[]{
        {Text::PlateNumber, VehicleOf(alarm)},
        {Text::AlarmSource, NameOfCode(alarm.source, Text::SourceTerminal, Text::SourceGovernment)},
        {Text::SupervisionLevel, LevelOf(alarm)},
        {Text::AlarmType, NameOfCode(alarm.alarmType, Text::AlarmSpeeding, Text::AlarmOvertime)},
        {Text::AlarmTime, FormatPackedTime(alarm.alarmTime)},
        {Text::SupervisionDeadline, FormatPackedTime(alarm.deadline)},
        {Text::Supervisor, supervisor},
        {Text::SupervisorPhone, phone},
        {Text::SupervisorEmail, email},
    };

    CString info;
    for (const auto& [label, value] : lines)
        info += CString::Format(L"%s: %s\r\n", Localize(label), value);
    return info;
}
