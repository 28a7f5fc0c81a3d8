#pragma once

#include "haldricu/Control.h"
#include "haldricu/FleetFile.h"

#include <functional>
#include <memory>
#include <mutex>
#include <span>

namespace haldricu
{
// All that the library knows. It is reached through a Locked or a Call.
class Library : CNonCopyable
{
public:
    // Returns what the reader threw, or nothing.
    std::string Load(const std::function<Fleet(IdnoPool&)>& read);
    void LoadOnFirstUse();
    void RemoveVehicle(int id);

    // Null for 0, and with a complaint for any other handle that is not a live one of its kind.
    const CDevGroup* GroupAt(GroupHandle handle) { return Resolve(index.groups, handle, "group"); }
    const CVehicleBase* VehicleAt(VehicleHandle handle) { return Resolve(index.vehicles, handle, "vehicle"); }
    const Terminal* TerminalAt(TerminalHandle handle) { return Resolve(index.terminals, handle, "terminal"); }

    // Hands out a zeroed array for the caller to fill. An empty one is null.
    template <class Element>
    std::span<Element> HandOut(size_t size, Element** array, int* count)
    {
        *array = size ? static_cast<Element*>(Allocate(size * sizeof(Element))) : nullptr;
        *count = *array ? static_cast<int>(size) : 0;
        account.elements += *count;
        return {*array, static_cast<size_t>(*count)};
    }
    void Release(void* array);

    Fleet fleet;
    FleetIndex index;
    bool chinese = false;

    struct Account
    {
        long calls = 0;
        long elements = 0;
        std::unordered_set<void*> arraysOut;
        std::vector<SettingWrite> settings;
        std::vector<std::string> complaints;
    } account;

private:
    template <class Map>
    typename Map::mapped_type Resolve(const Map& map, LONG_PTR handle, const char* kind)
    {
        const auto object = Lookup(map, handle);
        if (handle && !object)
            account.complaints.push_back(std::string("a ") + kind + " handle that is not ours was used");
        return object;
    }
    void* Allocate(size_t bytes);

    // A heap of our own, so that an array given to free or delete does not pass unnoticed.
    std::unique_ptr<void, decltype(&HeapDestroy)> m_heap{HeapCreate(0, 0, 0), HeapDestroy};
    IdnoPool m_idnos;
    bool m_loaded = false;
};

// Has the library to itself for a scope: the network library asks from its own thread.
class Locked
{
public:
    Locked();
    Library* operator->() const { return &m_library; }

private:
    Library& m_library;
    std::scoped_lock<std::mutex> m_lock;
};

// The same for those who need a fleet.
struct Loaded : Locked
{
    Loaded() { (*this)->LoadOnFirstUse(); }
};

// The same for a call of the module's, which is counted.
struct Call : Loaded
{
    Call() { ++(*this)->account.calls; }
};
} // namespace haldricu
