#pragma once

#include "classlib/String.h"

#include <vector>

// Decimal degrees, kept as the text that the host stored or the operator typed. South and west are negative.
struct MapPoint
{
    CString latitude;
    CString longitude;

    bool operator==(const MapPoint&) const = default;
};

using MapPointList = std::vector<MapPoint>;

// Appends the pairs of two comma lists and returns their number; 0 when either list is empty.
// Where one list is longer, its rest stays whole in the last pair.
int SplitPairList(const CString& latitudes, const CString& longitudes, MapPointList* out);
