#pragma once

#include "haldricu/Object.h"
#include "host/Haldricu.h"

#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace haldricu
{
class CDevGroup : public CObject
{
public:
    const CRuntimeClass* GetRuntimeClass() const override;

    _tagGPSDEVGroup record{};
    bool hasRecord = true;
    CString name;
};

struct Terminal
{
    const char* idno; // lives as long as the library
    bool usable = true;
};

enum class VehicleState
{
    Driving,
    Parked,
    Alarm,
};

class CVehicleBase : public CObject
{
public:
    const CRuntimeClass* GetRuntimeClass() const override;

    // The one that commands go to, or null.
    const Terminal* ActiveTerminal() const;

    int id = 0;
    int group = 0;
    int sortKey = 0;
    CString name;
    CString plate;
    CString remark;
    bool online = true;
    bool listed = true;
    bool matchesType = true;
    bool weakSignal = false;
    VehicleState state = VehicleState::Driving;
    std::optional<Terminal> preferred;
    std::optional<Terminal> fallback;
};

// A map marker or a map line.
struct Shape
{
    CString name;
    int type = 0;
    std::string latitudes;
    std::string longitudes;
};

// An object's handle is its address, which is why objects are kept in lists.
inline LONG_PTR HandleOf(const void* object)
{
    return reinterpret_cast<LONG_PTR>(object);
}

struct Fleet
{
    CString user;
    int variant = 0;
    std::list<CDevGroup> groups;
    std::list<CVehicleBase> vehicles;
    std::vector<Shape> markers;
    std::vector<Shape> lines;
};

// Where two vehicles share a name or an IDNO, the first has it.
struct FleetIndex
{
    FleetIndex() = default;
    explicit FleetIndex(Fleet& fleet);

    std::unordered_map<GroupHandle, const CDevGroup*> groups;
    std::unordered_map<VehicleHandle, const CVehicleBase*> vehicles;
    std::unordered_map<TerminalHandle, const Terminal*> terminals;

    std::unordered_map<int, CVehicleBase*> byId;
    std::unordered_map<std::string_view, const CVehicleBase*> byIdno;
    std::unordered_map<std::wstring_view, const CVehicleBase*> byName;
    std::unordered_map<int, std::vector<VehicleHandle>> byGroup;
};

// The value under a key, or an empty one.
template <class Map>
typename Map::mapped_type Lookup(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found != map.end() ? found->second : typename Map::mapped_type{};
}
} // namespace haldricu
