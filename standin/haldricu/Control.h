#pragma once

// What the stand-in shared client library offers to the tests, the benchmark and the stand-in host.
// The module itself knows nothing of it.

#include <string>
#include <vector>

namespace haldricu
{
// Replaces the fleet with one in the form of fleet.json, and forgets the settings written and the counts.
// Returns what is wrong with the text, leaving an empty fleet; nothing when all is well.
// Handles of the fleet before are freed. IDNO texts live as long as the library.
std::string LoadFleet(const std::string& json);
// The same for fleet.json beside the executable, which the library otherwise reads on first use.
// A problem names the file.
std::string LoadFleetFile();

void SetOnline(int vehicleId, bool online);
// Frees the vehicle, as a host does that no longer knows it.
void RemoveVehicle(int vehicleId);

// The language of the error texts: "en" (at the start) or "zh".
void SetLanguage(const std::string& language);

struct SettingWrite
{
    int item;
    int key;
    std::wstring text;

    bool operator==(const SettingWrite&) const = default;
};
std::vector<SettingWrite> SettingWrites();

// Calls of the functions in host/Haldricu.h, and the elements of all the arrays that they handed out.
long CallCount();
long ElementCount();

// One line for each array not released exactly once and each handle that was not ours. Empty when all is well.
std::vector<std::string> Complaints();
} // namespace haldricu
