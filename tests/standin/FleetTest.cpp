#include "haldricu/Control.h"
#include "host/Haldricu.h"

#include <gtest/gtest.h>

TEST(Fleet, ABadOneIsRefusedWithThePlaceAndTheProblem)
{
    const std::pair<std::string, std::string> cases[] = {
        {"{\"user\": \"a\"\n \"groups\": []}", "Line 2, Column 2: Missing ',' or '}' in object declaration"},
        {"[]", "the fleet must be an object"},
        {R"({"groups": 3})", R"("groups" must be a list)"},
        {R"({"lines": [{}, 3]})", "lines[1] must be an object"},
        {R"({"vehicles": [{"name": "a"}]})", R"(vehicles[0]: "id" is missing)"},
        {R"({"groups": [{"id": "1", "name": "a"}]})", R"(groups[0]: "id" must be a whole number)"},
        {R"({"groups": [{"id": 1, "name": "a"}, {"id": 1, "name": "b"}]})", R"(groups[1]: "id" 1 is used twice)"},
        {"{\"user\": \"\xD6\xD0\"}", R"("user" is not UTF-8)"},
        {R"({"markers": [{"lat": ")" + std::string(257, '1') + "\"}]}",
         R"(markers[0]: "lat" is longer than 256 characters)"},
    };
    for (const auto& [json, problem] : cases)
    {
        ASSERT_EQ(haldricu::LoadFleetFile(), "");
        EXPECT_EQ(haldricu::LoadFleet(json), problem);
        EXPECT_TRUE(haldricu::Vehicles().empty());
    }
    EXPECT_NE(haldricu::LoadFleet(std::string(5000, '[')), "");
}

TEST(Fleet, TheAccountCatchesEachBreach)
{
    const auto complaints = [] { return haldricu::Complaints().size(); };
    ASSERT_EQ(haldricu::LoadFleetFile(), "");

    GroupHandle* groups = nullptr;
    int count = 0;
    COMMONMGRVEHI_GetGroup(&groups, &count);
    const GroupHandle group = groups[0];
    EXPECT_EQ(complaints(), 1u) << "an array that is still out";

    LIBCOMMON_Release(groups);
    LIBCOMMON_Release(nullptr);
    EXPECT_TRUE(COMMONVEHICLE_GetDevStr(0, VEHICLE_STR_DISPLAY_NAME).IsEmpty());
    EXPECT_EQ(complaints(), 0u);

    LIBCOMMON_Release(groups);
    EXPECT_EQ(complaints(), 1u) << "an array released twice";

    EXPECT_EQ(COMMONVEHICLE_GetDevInt(group, VEHICLE_INT_ID), 0);
    EXPECT_EQ(complaints(), 2u) << "a handle of another kind";

    const VehicleHandle vehicle = COMMONMGRVEHI_FindDvsDeviceByID(1);
    haldricu::RemoveVehicle(1);
    EXPECT_EQ(COMMONVEHICLE_GetDevInt(vehicle, VEHICLE_INT_ID), 0);
    EXPECT_EQ(complaints(), 3u) << "the handle of a vehicle that is gone";
}
