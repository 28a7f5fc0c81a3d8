#include "support/UiThread.h"

#include "vorlink/Control.h"

#include <gtest/gtest.h>

#include <objidl.h>

#include <gdiplus.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    SetThreadLocale(ui::kChineseLocale);

    ULONG_PTR gdiplus = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&gdiplus, &input, nullptr);
    ui::Start();

    const int result = RUN_ALL_TESTS();

    ui::Stop();
    vorlink::Shutdown();
    Gdiplus::GdiplusShutdown(gdiplus);
    return result;
}
