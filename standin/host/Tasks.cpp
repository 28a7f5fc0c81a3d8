#include "Tasks.h"

#include "Phrase.h"

#include <ctime>

namespace
{
constexpr int kInspectionId = 70'412;
constexpr int kOperatorObject = 2; // the inspection is of one transport operator, named by its permit
constexpr char kOperatorPermit[] = "440300104729";

constexpr int kSupervisionId = 58'231;
constexpr int kGovernmentSource = 3;
constexpr int kFatigueAlarm = 2;
constexpr std::time_t kMinute = 60;

template <size_t Size>
void Put(char (&field)[Size], std::string_view text)
{
    text.copy(field, Size - 1);
}

std::uint32_t PackedTime(std::time_t time)
{
    const std::tm local = *std::localtime(&time);
    return local.tm_year % 100 | (local.tm_mon + 1) << 6 | local.tm_mday << 10 | local.tm_hour << 15
           | local.tm_min << 20 | static_cast<std::uint32_t>(local.tm_sec) << 26;
}

Platform809Record Inspection(const haldricu::VehicleSummary& vehicle)
{
    constexpr Phrase kQuestion{L"Who is on duty, and how many vehicles are on the road?",
                               L"请回复当前值班人员姓名及在途车辆数量。"};
    Platform809Record block{.infoId = kInspectionId};
    Put(block.device, vehicle.idno);
    Put(block.text, CString(kQuestion.Text()).ToAnsi());
    return block;
}

HostPlatformRecord InspectionRecord()
{
    HostPlatformRecord record{.objectType = kOperatorObject, .source = kInspectionId};
    Put(record.text, kOperatorPermit);
    return record;
}

HostPlatformRecord SupervisionRecord(const haldricu::VehicleSummary& vehicle)
{
    // The level shares its bytes with this text, so only one of them can show. The text fills three lines.
    constexpr Phrase kSupervisor{L"Chen Wei;0755-5550 0142;duty@transport.example",
                                 L"陈伟;0755-5550 0142;duty@transport.example"};
    const std::time_t now = std::time(nullptr);
    HostPlatformRecord record{.deadline = PackedTime(now + 30 * kMinute),
                              .source = kGovernmentSource,
                              .alarmType = kFatigueAlarm,
                              .messageId = kSupervisionId,
                              .alarmTime = PackedTime(now - 12 * kMinute)};
    WideCharToMultiByte(CP_UTF8, 0, vehicle.plate.c_str(), -1, record.vehicle, sizeof record.vehicle - 1, nullptr,
                        nullptr);
    Put(record.text, CString(kSupervisor.Text()).ToAnsi());
    return record;
}
} // namespace

Task MakeTask(CommandType type, const haldricu::VehicleSummary& vehicle)
{
    return {.alarmTerminal = CString::FromAnsi(vehicle.idno),
            .alarmId = CString::Format(L"7c1e54b0-92d3-4f68-a5e7-%012d", vehicle.id),
            .inspection = Inspection(vehicle),
            .platformRecord = type == CMD_TYPE_CHECK_POST ? InspectionRecord() : SupervisionRecord(vehicle)};
}
