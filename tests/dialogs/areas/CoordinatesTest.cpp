#include "dialogs/areas/Coordinates.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
MapPointList Shape(const wchar_t* latitudes, const wchar_t* longitudes)
{
    MapPointList points;
    SplitPairList(latitudes, longitudes, &points);
    return points;
}
} // namespace

TEST(Coordinates, AreTruncatedMillionthsOfADegreeWhateverTheHostStored)
{
    const std::pair<const wchar_t*, int> cases[]{
        {L"113.1", 113'100'000},
        {L"113.9", 113'900'000},
        {L"-22.5432109", 22'543'210},
        {L"31.2304567", 31'230'456},
        {L"113.9999999", 113'999'999},
        {L"-180", 180'000'000},
        {L"-0.0000004", 0},
        {L" 22.5,22.6", 22'500'000},
        {L"", 0},
        {L"north", 0},
        {L"nan", 0},
        {L"4295", INT_MAX}, // wrapped round, it would be 0.03 degrees
        {L"-1e300", INT_MAX},
        {L"1e999", INT_MAX},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(EncodeCoordinate(text), encoded) << text;
}

TEST(Coordinates, EachHemisphereComesFromTheFirstCoordinateOffItsLine)
{
    const struct
    {
        const wchar_t* latitudes;
        const wchar_t* longitudes;
        Hemispheres expected;
    } cases[]{
        {L"22.5", L"113.1", {}},
        {L"-33.9", L"151.2", {.south = true}},
        {L"41.9", L"-87.6", {.west = true}},
        {L"-33.5", L"-70.7", {.south = true, .west = true}},
        {L"-0.0000004", L"-0", {.south = true}},
        {L"0,0,-1", L"0,-1,0", {.south = true, .west = true}},
        {L"0,1", L"0,0", {}},
    };
    for (const auto& [latitudes, longitudes, expected] : cases)
        EXPECT_EQ(HemispheresOf(Shape(latitudes, longitudes)), expected) << latitudes << " / " << longitudes;
}

TEST(Coordinates, AnAreaKeepsToOneSideAndARouteMayCrossByWayOfZero)
{
    const struct
    {
        const wchar_t* degrees;
        bool area;
        bool route;
    } cases[]{
        {L"-5,-6,-7", true, true},  {L"0,0.5,0", true, true},    {L"0,0,0", true, true},
        {L"10,0,-10", false, true}, {L"0,-1,0.5", false, false}, {L"1,2,-3", false, false},
    };
    for (const auto& [degrees, area, route] : cases)
    {
        for (const MapPointList& shape : {Shape(degrees, L"1,1,1"), Shape(L"-1,-1,-1", degrees)})
        {
            EXPECT_EQ(ShareHemispheres(shape), area) << degrees;
            EXPECT_EQ(NeighboursShareHemispheres(shape), route) << degrees;
        }
    }
}
