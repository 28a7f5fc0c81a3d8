#include "BareWindow.h"
#include "Harness.h"
#include "Host.h"

#include <algorithm>

namespace
{
constexpr int kRounds = 15;

Figure MeasureType(int type, const Pattern& pattern)
{
    const Trial module = [&] {
        CHostWindow host(type);
        return MillisecondsOf([&] { host.CreateFrame(); });
    };
    const Trial bare = [&] {
        const CHostWindow host(type);
        return MillisecondsOf([&] {
            CreateBare(pattern, host);
            PumpMessages();
        });
    };
    const Medians medians = Compare(kRounds, module, bare);
    return {"type " + std::to_string(type) + " / bare templates", "ms", medians.subject, medians.baseline, 2};
}

std::vector<Figure> MeasureOpening()
{
    const std::vector<Pattern> patterns = TakePatterns();

    std::vector<Figure> figures;
    figures.reserve(CMD_TYPE_COUNT);
    for (int type = 0; type < CMD_TYPE_COUNT; ++type)
        figures.push_back(MeasureType(type, patterns[type]));
    std::ranges::sort(figures, {}, [](const Figure& figure) { return figure.value / figure.baseline.value_or(1); });

    Figure middle = figures[figures.size() / 2];
    Figure worst = figures.back();
    middle.name.insert(0, "middle window, ");
    worst.name.insert(0, "worst window, ");
    return {middle, worst};
}

const CMeasure g_measure("window", MeasureOpening);
} // namespace
