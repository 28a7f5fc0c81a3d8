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

Usage UsageAfterOpening(int windows)
{
    for (int opened = 0; opened < windows; ++opened)
    {
        CHostWindow host(opened % CMD_TYPE_COUNT);
        host.CreateFrame();
        host.AnnounceData();
    }
    PumpMessages();
    return {LiveGdiObjects(), LiveWindows(), HeapKilobytes()};
}

std::vector<Figure> MeasureGrowth()
{
    UseGeneratedFleet(40, 4);
    const Usage before = UsageAfterOpening(kWarmUp);
    const Usage after = UsageAfterOpening(kWindows);
    return {
        {"1,000 windows: growth in GDI objects", "", static_cast<double>(after.gdiObjects - before.gdiObjects), {}, 0},
        {"1,000 windows: growth in windows", "", static_cast<double>(after.windows - before.windows), {}, 0},
        {"1,000 windows: growth of the heap", "KB", after.heapKilobytes - before.heapKilobytes, {}, 64},
    };
}

const CMeasure g_measure("growth", MeasureGrowth);
} // namespace
