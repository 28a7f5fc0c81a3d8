#pragma once

// From the host's signed decimal degrees to what terminals take: millionths of a degree, with the signs kept apart.

#include "common/MapPoints.h"

// Truncated, and without its sign. A text that is no number gives 0, and one that is too large for a body gives
// INT_MAX, which no terminal can take for a place.
int EncodeCoordinate(const CString& degrees);

struct Hemispheres
{
    bool south = false;
    bool west = false;

    bool operator==(const Hemispheres&) const = default;
};

Hemispheres HemispheresOf(const MapPoint& point);
// Each from the first coordinate that is not zero: a point on the equator or the zero meridian belongs to either side.
Hemispheres HemispheresOf(const MapPointList& shape);

// An area is sent with one pair of signs for all its points.
bool ShareHemispheres(const MapPointList& shape);
// A route has signs for each point, and may change sides by way of a point that lies on the line between them.
bool NeighboursShareHemispheres(const MapPointList& route);
