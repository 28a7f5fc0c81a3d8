#pragma once

// What the operator has drawn on the host's map.

#include "common/MapPoints.h"
#include "host/Records.h"

struct MapShapeEntry
{
    MapPointList points; // at least one
    CString name;
};

// Both keep the host's order, and leave out a shape that lacks its latitudes or its longitudes.
std::vector<MapShapeEntry> LoadMarkers(MarkerType type);
std::vector<MapShapeEntry> LoadMapLines();
