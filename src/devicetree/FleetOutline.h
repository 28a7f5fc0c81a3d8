#pragma once

#include "classlib/String.h"

#include <optional>
#include <vector>

// The root, a group or a vehicle as the tree shows it. The host may free its objects at any time,
// so nothing here refers to one.
struct FleetNode
{
    CString text;
    int image = 0;
    std::optional<int> vehicleId;
    bool online = false;
    int sortKey = 0;
    std::vector<FleetNode> children;
};

// Reads the fleet from the host, each group and vehicle once. Children are in the order in which they are shown.
FleetNode ReadFleetOutline(const CString& rootText);
