#include "haldricu/Library.h"

#include <cstdio>

namespace haldricu
{
namespace
{
struct Instance
{
    Library library;
    std::mutex mutex;
};

Instance& TheInstance()
{
    static Instance instance;
    return instance;
}

VehicleSummary Summarize(const CVehicleBase& vehicle)
{
    const Terminal* terminal = vehicle.ActiveTerminal();
    return {.id = vehicle.id,
            .name = vehicle.name.GetString(),
            .plate = vehicle.plate.GetString(),
            .idno = terminal ? terminal->idno : "",
            .online = vehicle.online,
            .weakSignal = vehicle.weakSignal};
}
} // namespace

Locked::Locked() : m_library(TheInstance().library), m_lock(TheInstance().mutex) {}

std::string Library::Load(const std::function<Fleet(IdnoPool&)>& read)
{
    // The new fleet is made while the old one stands, so that no stale handle names one of its objects.
    Fleet loaded;
    std::string problem;
    try
    {
        loaded = read(m_idnos);
    }
    catch (const std::exception& thrown)
    {
        problem = thrown.what();
    }
    fleet = std::move(loaded);
    index = FleetIndex(fleet);
    account = {};
    m_loaded = true;
    return problem;
}

void Library::LoadOnFirstUse()
{
    if (m_loaded)
        return;
    if (const std::string problem = Load(ReadFleetFile); !problem.empty())
        std::fprintf(stderr, "%s\n", problem.c_str());
}

void Library::RemoveVehicle(int id)
{
    fleet.vehicles.remove_if([id](const CVehicleBase& vehicle) { return vehicle.id == id; });
    index = FleetIndex(fleet);
}

void* Library::Allocate(size_t bytes)
{
    void* array = HeapAlloc(m_heap.get(), HEAP_ZERO_MEMORY, bytes);
    if (array)
        account.arraysOut.insert(array);
    return array;
}

void Library::Release(void* array)
{
    if (account.arraysOut.erase(array))
        HeapFree(m_heap.get(), 0, array);
    else if (array)
        account.complaints.emplace_back("an array was released twice, or was not ours");
}

std::string LoadFleet(const std::string& json)
{
    return Locked()->Load([&](IdnoPool& idnos) { return ParseFleet(json, idnos); });
}

std::string LoadFleetFile()
{
    return Locked()->Load(ReadFleetFile);
}

std::vector<VehicleSummary> Vehicles()
{
    const Loaded library;
    std::vector<VehicleSummary> summaries;
    for (const CVehicleBase& vehicle : library->fleet.vehicles)
        summaries.push_back(Summarize(vehicle));
    return summaries;
}

std::optional<VehicleSummary> VehicleOfTerminal(const std::string& idno)
{
    const Loaded library;
    const CVehicleBase* vehicle = Lookup(library->index.byIdno, idno);
    return vehicle ? std::optional(Summarize(*vehicle)) : std::nullopt;
}

void SetOnline(int vehicleId, bool online)
{
    const Loaded library;
    if (CVehicleBase* vehicle = Lookup(library->index.byId, vehicleId))
        vehicle->online = online;
}

void RemoveVehicle(int vehicleId)
{
    Loaded()->RemoveVehicle(vehicleId);
}

void SetLanguage(const std::string& language)
{
    Locked()->chinese = language == "zh";
}

std::vector<SettingWrite> SettingWrites()
{
    return Locked()->account.settings;
}

long CallCount()
{
    return Locked()->account.calls;
}

long ElementCount()
{
    return Locked()->account.elements;
}

std::vector<std::string> Complaints()
{
    const Locked library;
    std::vector<std::string> complaints = library->account.complaints;
    complaints.insert(complaints.end(), library->account.arraysOut.size(), "an array was not released");
    return complaints;
}
} // namespace haldricu
