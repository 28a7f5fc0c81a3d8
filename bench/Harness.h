#pragma once

// A measure is one source file in this folder that registers itself:
//
//     std::vector<Figure> MeasureThing() { ... }
//     const CMeasure g_measure("thing", MeasureThing);

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class Against
{
    Ratio,
    Difference,
};

// One line of the table. The limit is for how the value compares to the baseline or, without one, for the value.
struct Figure
{
    std::string name;
    const char* unit;
    double value;
    std::optional<double> baseline;
    double limit;
    Against against = Against::Ratio;
};

class CMeasure
{
public:
    // A measure that finds it has not measured the real thing throws, which counts as a miss.
    using Run = std::vector<Figure> (*)();

    CMeasure(const char* name, Run run);
};

void Require(bool condition, const char* otherwise);

double MillisecondsOf(const std::function<void()>& work);

// Sets up, returns the cost of the part that counts, and cleans up.
using Trial = std::function<double()>;

struct Medians
{
    double subject;
    double baseline;
};

// After a round to warm up, runs the two in turns, so that a busy machine slows both alike.
Medians Compare(int rounds, const Trial& subject, const Trial& baseline);
