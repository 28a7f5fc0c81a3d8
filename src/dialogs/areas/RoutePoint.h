#pragma once

#include <cstdint>
#include <vector>

// The bits of RoutePoint::LDA.
constexpr int SECTION_ATTR_DRIVING_TIME = 0x01;
constexpr int SECTION_ATTR_SPEED_LIMIT = 0x02;
constexpr int SECTION_ATTR_SOUTH = 0x04;
constexpr int SECTION_ATTR_WEST = 0x08;

// A turning point and the section that starts at it, under the names that they are sent by.
struct RoutePoint
{
    int PID;            // its position in the route
    int LID;            // section id
    int WD;             // latitude, encoded
    int JD;             // longitude, encoded
    std::uint8_t LW;    // width in metres
    std::uint8_t LDA;   // section attribute
    std::uint16_t DOR;  // longest driving time in seconds
    std::uint16_t DLS;  // shortest driving time in seconds
    std::uint16_t MSPD; // km/h
    std::uint8_t LST;   // seconds of speeding before the alarm
};

using RoutePointList = std::vector<RoutePoint>;
