#include "Harness.h"
#include "Host.h"

namespace
{
constexpr double kMegabyte = 1024 * 1024;

// The release build is linked stripped.
std::vector<Figure> MeasureSize()
{
    const auto bytes = static_cast<double>(std::filesystem::file_size(ModulePath()));
    return {{.name = "release DLL, stripped", .unit = "MB", .value = bytes / kMegabyte, .limit = 2}};
}

const CMeasure g_measure("size", MeasureSize);
} // namespace
