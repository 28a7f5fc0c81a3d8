#include "BareWindow.h"
#include "Harness.h"
#include "Host.h"

#include "support/GdiObjects.h"

namespace
{
constexpr int kWindows = 1000;
constexpr int kWarmUp = 2 * CMD_TYPE_COUNT;

struct Usage
{
    int gdiObjects;
    int windows;
    double heapKilobytes;
};

int LiveWindows()
{
    static constexpr WNDENUMPROC count = [](HWND, LPARAM total) -> BOOL { return ++*reinterpret_cast<int*>(total); };
    const WNDENUMPROC countWithChildren = [](HWND window, LPARAM total) -> BOOL {
        EnumChildWindows(window, count, total);
        return count(window, total);
    };
    int total = 0;
    EnumThreadWindows(GetCurrentThreadId(), countWithChildren, reinterpret_cast<LPARAM>(&total));
    return total;
}

double HeapKilobytes()
{
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(ARRAYSIZE(heaps), heaps);
    Require(count <= ARRAYSIZE(heaps), "there are too many heaps");

    double bytes = 0;
    for (DWORD heap = 0; heap < count; ++heap)
    {
        HeapLock(heaps[heap]);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[heap], &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heaps[heap]);
    }
    Require(bytes > 0, "the heaps cannot be walked");
    return bytes / 1024;
}

Usage GrowthOver(const std::function<void(int type)>& openAndClose)
{
    const auto usageAfter = [&](int windows) {
        for (int opened = 0; opened < windows; ++opened)
            openAndClose(opened % CMD_TYPE_COUNT);
        PumpMessages();
        return Usage{LiveGdiObjects(), LiveWindows(), HeapKilobytes()};
    };
    const Usage before = usageAfter(kWarmUp);
    const Usage after = usageAfter(kWindows);
    return {after.gdiObjects - before.gdiObjects, after.windows - before.windows,
            after.heapKilobytes - before.heapKilobytes};
}

std::vector<Figure> MeasureGrowth()
{
    UseGeneratedFleet(40, 4);
    const Usage module = GrowthOver([](int type) {
        CHostWindow host(type);
        host.CreateFrame();
        host.AnnounceData();
    });

    // Wine 8 itself loses 24 bytes with every label that it destroys, which is more than the limit.
    const std::vector<Pattern> patterns = TakePatterns();
    const Usage bare = GrowthOver([&](int type) { CreateBare(patterns[type], CHostWindow(type)); });

    return {
        {"1,000 windows: GDI objects left", "", static_cast<double>(module.gdiObjects), {}, 0},
        {"1,000 windows: windows left", "", static_cast<double>(module.windows), {}, 0},
        {"1,000 windows: heap left / bare templates", "KB", module.heapKilobytes, bare.heapKilobytes, 64,
         Against::Difference},
    };
}

const CMeasure g_measure("growth", MeasureGrowth);
} // namespace
