#pragma once

#include "haldricu/Fleet.h"

#include <filesystem>
#include <unordered_set>

namespace haldricu
{
using IdnoPool = std::unordered_set<std::string>;

std::filesystem::path InstallationFolder();

// Both throw a std::exception that says what is wrong and where. The terminals' IDNOs point into the pool.
Fleet ParseFleet(const std::string& json, IdnoPool& idnos);
Fleet ReadFleetFile(IdnoPool& idnos);
} // namespace haldricu
