#include "haldricu/Fleet.h"

namespace haldricu
{
const CRuntimeClass* CDevGroup::GetRuntimeClass() const
{
    static constexpr CRuntimeClass kClass{"CDevGroup"};
    return &kClass;
}

const CRuntimeClass* CVehicleBase::GetRuntimeClass() const
{
    static constexpr CRuntimeClass kClass{"CVehicleBase"};
    return &kClass;
}

const Terminal* CVehicleBase::ActiveTerminal() const
{
    if (preferred && preferred->usable)
        return &*preferred;
    return fallback ? &*fallback : nullptr;
}

FleetIndex::FleetIndex(Fleet& fleet)
{
    for (const CDevGroup& group : fleet.groups)
        groups.emplace(HandleOf(&group), &group);

    for (CVehicleBase& vehicle : fleet.vehicles)
    {
        vehicles.emplace(HandleOf(&vehicle), &vehicle);
        byId.emplace(vehicle.id, &vehicle);
        byName.emplace(vehicle.name.View(), &vehicle);
        byGroup[vehicle.group].push_back(HandleOf(&vehicle));

        for (const std::optional<Terminal>* slot : {&vehicle.preferred, &vehicle.fallback})
        {
            if (!slot->has_value())
                continue;
            const Terminal& terminal = slot->value();
            terminals.emplace(HandleOf(&terminal), &terminal);
            byIdno.emplace(terminal.idno, &vehicle);
        }
    }
}
} // namespace haldricu
