#include "Harness.h"

#include "vorlink/Control.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace
{
std::map<std::string, CMeasure::Run>& Measures()
{
    static std::map<std::string, CMeasure::Run> measures;
    return measures;
}

double MedianOf(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return (samples[(samples.size() - 1) / 2] + samples[samples.size() / 2]) / 2;
}

std::string Cell(std::optional<double> number, const char* unit)
{
    if (!number)
        return "-";

    char text[64];
    std::snprintf(text, sizeof text, "%.2f %s", *number, unit);
    return text;
}

void PrintRow(const std::string& name, const std::string& value, const std::string& baseline, const std::string& result,
              const std::string& limit, const char* verdict)
{
    std::printf("%-44s %12s %12s %10s %12s  %s\n", name.c_str(), value.c_str(), baseline.c_str(), result.c_str(),
                limit.c_str(), verdict);
    std::fflush(stdout);
}

bool Report(const Figure& figure)
{
    const bool byRatio = figure.baseline && figure.against == Against::Ratio;
    const double result = byRatio ? figure.value / *figure.baseline : figure.value - figure.baseline.value_or(0);
    const char* const unit = byRatio ? "x" : figure.unit;
    const bool met = result <= figure.limit;
    PrintRow(figure.name, Cell(figure.value, figure.unit), Cell(figure.baseline, figure.unit), Cell(result, unit),
             Cell(figure.limit, unit), met ? "ok" : "MISS");
    return met;
}

bool RunAndReport(const std::string& name, CMeasure::Run run)
{
    try
    {
        bool allMet = true;
        for (const Figure& figure : run())
            allMet &= Report(figure);
        return allMet;
    }
    catch (const std::exception& problem)
    {
        PrintRow(name, "-", "-", "-", "-", (std::string("FAILED: ") + problem.what()).c_str());
        return false;
    }
}
} // namespace

CMeasure::CMeasure(const char* name, Run run)
{
    Measures().emplace(name, run);
}

void Require(bool condition, const char* otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise);
}

double MillisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Medians Compare(int rounds, const Trial& subject, const Trial& baseline)
{
    subject();
    baseline();

    std::vector<double> subjects;
    std::vector<double> baselines;
    for (int round = 0; round < rounds; ++round)
    {
        subjects.push_back(subject());
        baselines.push_back(baseline());
    }
    return {MedianOf(subjects), MedianOf(baselines)};
}

int main(int argc, char** argv)
{
    const std::string filter = argc > 1 ? argv[1] : "";
    auto chosen = Measures();
    std::erase_if(chosen, [&](const auto& measure) { return measure.first.find(filter) == std::string::npos; });
    if (chosen.empty())
    {
        std::fprintf(stderr, "No measure has \"%s\" in its name. There are:\n", filter.c_str());
        for (const auto& [name, run] : Measures())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return EXIT_FAILURE;
    }

    PrintRow("measure", "figure", "baseline", "result", "limit", "verdict");
    bool allMet = true;
    for (const auto& [name, run] : chosen)
        allMet &= RunAndReport(name, run);
    vorlink::Shutdown();
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
