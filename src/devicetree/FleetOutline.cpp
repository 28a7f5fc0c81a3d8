#include "devicetree/FleetOutline.h"

#include "host/Haldricu.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace
{
constexpr const wchar_t* kAdministrator = L"admin";

// A "less than". Groups by name; then vehicles, those online first, by the host's key and by name.
bool CompareTreeItems(const FleetNode& first, const FleetNode& second)
{
    const auto rank = [](const FleetNode& node) {
        return std::tuple(node.vehicleId.has_value(), !node.online, node.sortKey, node.text.View());
    };
    return rank(first) < rank(second);
}

void AddGroupDevices(FleetNode& place, int groupId)
{
    CHostArray<VehicleHandle> vehicles;
    COMMONMGRVEHI_GetGroupDev(groupId, vehicles.Out(), vehicles.OutCount(), GROUP_FILTER_SCOPE, DEVICE_TYPES_ALL,
                              GROUP_FILTER_STATE);
    for (const VehicleHandle vehicle : vehicles)
    {
        if (!COMMONMGRVEHI_IsMatchDevType(vehicle, DEVICE_TYPES_ALL)
            || !COMMONVEHICLE_GetDevInt(vehicle, VEHICLE_INT_LISTED))
            continue;

        place.children.push_back({.text = COMMONVEHICLE_GetDevStr(vehicle, VEHICLE_STR_DISPLAY_NAME),
                                  .image = COMMONDEVIMG_GetDevIcon(vehicle),
                                  .vehicleId = COMMONVEHICLE_GetDevInt(vehicle, VEHICLE_INT_ID),
                                  .online = COMMONVEHICLE_GetDevInt(vehicle, VEHICLE_INT_ONLINE) != 0,
                                  .sortKey = COMMONVEHICLE_GetDevInt(vehicle, VEHICLE_INT_SORT_KEY)});
    }
}

class CFleetReader
{
public:
    CFleetReader()
    {
        CHostArray<GroupHandle> groups;
        COMMONMGRVEHI_GetGroup(groups.Out(), groups.OutCount());
        for (const GroupHandle group : groups)
        {
            if (const _tagGPSDEVGroup* record = COMMONGROUP_GetGroupInfo(group))
                m_subgroups[record->parentId].push_back({record->id, COMMONGROUP_GetGroupName(group)});
        }
    }

    FleetNode ReadGroup(int id, const CString& name, int image)
    {
        FleetNode node{.text = name, .image = image};
        AddGroups(node, id);
        std::ranges::stable_sort(node.children, CompareTreeItems);
        return node;
    }

private:
    struct Group
    {
        int id;
        CString name;
    };

    void AddGroups(FleetNode& place, int parentId)
    {
        m_visited.insert(parentId);
        // Everybody but the administrator sees what the top groups hold, and not the groups themselves.
        const bool flatten = parentId == 0 && !m_isAdministrator;
        for (const Group& group : m_subgroups[parentId])
        {
            // Nothing keeps a host's parent ids from running in a circle.
            if (m_visited.contains(group.id))
                continue;

            if (flatten)
                AddGroups(place, group.id);
            else
                place.children.push_back(ReadGroup(group.id, group.name, IMAGE_GROUP));
        }
        AddGroupDevices(place, parentId);
    }

    const bool m_isAdministrator = COMMONAPP_GetLoginUsr() == kAdministrator;
    std::unordered_map<int, std::vector<Group>> m_subgroups;
    std::unordered_set<int> m_visited;
};
} // namespace

FleetNode ReadFleetOutline(const CString& rootText)
{
    const int topId = COMMONVERSION_IsVersions(VARIANT_NEGATIVE_TOP_GROUP) ? -1 : 0;
    return CFleetReader().ReadGroup(topId, rootText, IMAGE_ROOT);
}
