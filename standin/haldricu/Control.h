#pragma once

// What the stand-in shared client library offers to the tests, the benchmark and the stand-in host.
// The module itself knows nothing of it.

#include <optional>
#include <string>
#include <vector>

#ifdef haldricu_EXPORTS
#define HALDRICU_API __declspec(dllexport)
#else
#define HALDRICU_API __declspec(dllimport)
#endif

namespace haldricu
{
// Replaces the fleet with one in the form of fleet.json, and forgets the settings written, the counts and the
// complaints. Returns what is wrong with the text, leaving an empty fleet; nothing when all is well.
// Handles of the fleet before are freed. IDNO texts live as long as the library.
HALDRICU_API std::string LoadFleet(const std::string& json);
// The same for fleet.json beside the executable, which the library otherwise reads on first use.
// A problem names the file.
HALDRICU_API std::string LoadFleetFile();

struct VehicleSummary
{
    int id = 0;
    std::wstring name;
    std::wstring plate;
    std::string idno; // of the terminal that commands go to; empty without one
    bool online = false;
    bool weakSignal = false;
};
// These two are safe on any thread, and are not counted.
HALDRICU_API std::vector<VehicleSummary> Vehicles();
HALDRICU_API std::optional<VehicleSummary> VehicleOfTerminal(const std::string& idno);

HALDRICU_API void SetOnline(int vehicleId, bool online);
// Frees the vehicle, as a host does that no longer knows it.
HALDRICU_API void RemoveVehicle(int vehicleId);

// The codes that have an error text of their own.
enum ErrorCode : int
{
    kSuccess = 0,
    kRefused = 1,
    kUnknownTerminal = 2,
    kOffline = 3,
    kMalformed = 4,
    kUnsupported = 5,
    kNoConnection = 101,
    kTimedOut = 110,
};

// The language of the error texts: "en" (at the start) or "zh".
HALDRICU_API void SetLanguage(const std::string& language);

struct SettingWrite
{
    int item;
    int key;
    std::wstring text;

    bool operator==(const SettingWrite&) const = default;
};
HALDRICU_API std::vector<SettingWrite> SettingWrites();

// Calls of the functions in host/Haldricu.h, and the elements of all the arrays that they handed out.
HALDRICU_API long CallCount();
HALDRICU_API long ElementCount();

// One line for each array not released exactly once and each handle that was not ours. Empty when all is well.
HALDRICU_API std::vector<std::string> Complaints();
} // namespace haldricu
