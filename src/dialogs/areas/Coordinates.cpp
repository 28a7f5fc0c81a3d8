#include "dialogs/areas/Coordinates.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr double kUnitsPerDegree = 1'000'000.0;

using Axis = CString MapPoint::*;

double DegreesOf(const CString& text)
{
    const double degrees = _wtof(text);
    return std::isnan(degrees) ? 0 : degrees; // some C runtimes read "nan"
}

int SignOf(const CString& text)
{
    const double degrees = DegreesOf(text);
    return (degrees > 0) - (degrees < 0);
}

int FirstSign(const MapPointList& shape, Axis axis)
{
    const auto first = std::ranges::find_if(shape, SignOf, axis);
    return first != shape.end() ? SignOf((*first).*axis) : 0;
}

bool KeepsItsSign(const MapPointList& shape, Axis axis)
{
    const auto opposite = [sign = FirstSign(shape, axis)](const CString& text) { return SignOf(text) * sign < 0; };
    return std::ranges::none_of(shape, opposite, axis);
}

bool NeverLeapsZero(const MapPointList& route, Axis axis)
{
    const auto opposite = [](const CString& a, const CString& b) { return SignOf(a) * SignOf(b) < 0; };
    return std::ranges::adjacent_find(route, opposite, axis) == route.end();
}
} // namespace

int EncodeCoordinate(const CString& degrees)
{
    return static_cast<int>(std::min(std::abs(DegreesOf(degrees)) * kUnitsPerDegree, double{INT_MAX}));
}

Hemispheres HemispheresOf(const MapPoint& point)
{
    return {.south = SignOf(point.latitude) < 0, .west = SignOf(point.longitude) < 0};
}

Hemispheres HemispheresOf(const MapPointList& shape)
{
    return {.south = FirstSign(shape, &MapPoint::latitude) < 0, .west = FirstSign(shape, &MapPoint::longitude) < 0};
}

bool ShareHemispheres(const MapPointList& shape)
{
    return KeepsItsSign(shape, &MapPoint::latitude) && KeepsItsSign(shape, &MapPoint::longitude);
}

bool NeighboursShareHemispheres(const MapPointList& route)
{
    return NeverLeapsZero(route, &MapPoint::latitude) && NeverLeapsZero(route, &MapPoint::longitude);
}
