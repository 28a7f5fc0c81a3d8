#pragma once

// The records that cross a DLL boundary. Their layouts are the host's, and the same in both builds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The text in a field, which need not hold a terminator.
template <std::size_t Size>
constexpr std::string_view FieldText(const char (&field)[Size])
{
    return {field, std::find(field, field + Size, '\0')};
}

struct _tagGPSDEVGroup // NOLINT(bugprone-reserved-identifier): the host's name, like the next two
{
    std::int32_t id;
    std::byte reserved[32];
    std::int32_t parentId;
};
static_assert(offsetof(_tagGPSDEVGroup, parentId) == 36);

enum MarkerType : std::int32_t
{
    MARKER_TYPE_RECT = 2,
    MARKER_TYPE_POLYGON = 3,
    MARKER_TYPE_POINT = 10,
};

// Coordinates are comma lists of decimal degrees.
struct _tagGPSMapMarker // NOLINT(bugprone-reserved-identifier)
{
    std::byte reserved1[4];
    std::int32_t type;
    std::byte reserved2[44];
    char longitudes[256];
    char latitudes[256];
    std::byte reserved3[108];
};
static_assert(sizeof(_tagGPSMapMarker) == 672);
static_assert(offsetof(_tagGPSMapMarker, type) == 4);
static_assert(offsetof(_tagGPSMapMarker, longitudes) == 52);
static_assert(offsetof(_tagGPSMapMarker, latitudes) == 308);

struct _tagGPSMapLine // NOLINT(bugprone-reserved-identifier)
{
    _tagGPSMapMarker marker;
    char longitudes[110'000];
    char latitudes[110'000];
};
static_assert(sizeof(_tagGPSMapLine) == 220'672);
static_assert(offsetof(_tagGPSMapLine, longitudes) == 672);
static_assert(offsetof(_tagGPSMapLine, latitudes) == 110'672);

struct AlarmHandleRecord
{
    char param1[40];
    char param2[40];
    char note[256];
    std::int32_t handled;
    std::byte reserved[124];
};
static_assert(sizeof(AlarmHandleRecord) == 464);
static_assert(offsetof(AlarmHandleRecord, param2) == 40);
static_assert(offsetof(AlarmHandleRecord, note) == 80);
static_assert(offsetof(AlarmHandleRecord, handled) == 336);

enum class Platform809Kind : std::int32_t
{
    InspectionAnswer = 1,
    SupervisionReply = 2,
    MessageReply = 3,
};

// A reply to a superior platform. The host hands over an inspection in the same form, with the question as its text.
struct Platform809Record
{
    char device[40];
    std::int32_t infoId;
    char text[512];
    Platform809Kind kind;
    std::int32_t result;
    std::uint8_t objectType;
    char objectId[14];
    std::byte reserved[17];
};
static_assert(sizeof(Platform809Record) == 596);
static_assert(offsetof(Platform809Record, infoId) == 40);
static_assert(offsetof(Platform809Record, text) == 44);
static_assert(offsetof(Platform809Record, kind) == 556);
static_assert(offsetof(Platform809Record, result) == 560);
static_assert(offsetof(Platform809Record, objectType) == 564);
static_assert(offsetof(Platform809Record, objectId) == 565);

// What the host knows of a superior platform's request, as far as we read it.
struct HostPlatformRecord
{
    char vehicle[0x44]; // UTF-8
    std::uint32_t deadline;
    std::byte reserved[0x4c];
    std::int32_t objectType;
    std::int32_t source; // of an alarm; in an inspection, the message id
    std::int32_t alarmType;
    std::int32_t messageId;
    char text[0x104]; // its first four bytes are also read as an alarm's level
    std::uint32_t alarmTime;
};
static_assert(offsetof(HostPlatformRecord, deadline) == 0x44);
static_assert(offsetof(HostPlatformRecord, objectType) == 0x94);
static_assert(offsetof(HostPlatformRecord, source) == 0x98);
static_assert(offsetof(HostPlatformRecord, alarmType) == 0x9c);
static_assert(offsetof(HostPlatformRecord, messageId) == 0xa0);
static_assert(offsetof(HostPlatformRecord, text) == 0xa4);
static_assert(offsetof(HostPlatformRecord, alarmTime) == 0x1a8);

// The head of the message that answers a message-centre request.
struct MCResultMessage
{
    std::byte reserved[4];
    std::int32_t result; // 0, or a code for IDIRErrorString
};
static_assert(offsetof(MCResultMessage, result) == 4);
