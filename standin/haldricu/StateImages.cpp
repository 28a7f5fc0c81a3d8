#include "haldricu/StateImages.h"

#include "classlib/Gdi.h"
#include "haldricu/FleetFile.h"

namespace haldricu
{
namespace
{
constexpr CSize kCell{18, 16};
constexpr COLORREF kTransparent = RGB(255, 0, 255);

struct Icon
{
    int image;
    COLORREF plainColour;
};

// The vehicles take both ends of their range, so that a bound that is off by one shows.
constexpr int kOfflineImage = IMAGE_VEHICLE_FIRST;
constexpr int kDrivingImage = IMAGE_VEHICLE_FIRST + 1;
constexpr int kParkedImage = IMAGE_VEHICLE_FIRST + 2;
constexpr int kAlarmImage = IMAGE_VEHICLE_LAST;

// In the order of the strip's cells.
constexpr Icon kIcons[] = {
    {IMAGE_ROOT, RGB(38, 55, 74)},     {IMAGE_GROUP, RGB(230, 180, 70)},  {kOfflineImage, RGB(160, 160, 160)},
    {kDrivingImage, RGB(50, 160, 90)}, {kParkedImage, RGB(60, 120, 200)}, {kAlarmImage, RGB(215, 60, 50)},
};

CBitmap LoadStrip()
{
    const std::filesystem::path path = InstallationFolder() / "Theme" / "Default" / "device_states.bmp";
    return CBitmap(static_cast<HBITMAP>(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
}

CBitmap DrawSheet()
{
    const CRect whole({0, 0}, {kCell.cx * (IMAGE_VEHICLE_LAST + 1), kCell.cy});
    const CClientDC screen(nullptr);
    CBitmap sheet(CreateCompatibleBitmap(screen, whole.Width(), whole.Height()));
    const CCompatibleDC target(screen);
    const CSelectObject sheetSelected(target, sheet);
    FillRect(target, &whole, CBrush(CreateSolidBrush(kTransparent)));

    const CBitmap strip = LoadStrip();
    const CCompatibleDC source(screen);
    const CSelectObject stripSelected(source, strip);
    for (int left = 0; const Icon& icon : kIcons)
    {
        const CRect cell({icon.image * kCell.cx, 0}, kCell);
        const CRect square = cell.Deflated(4, 3);
        if (strip)
            BitBlt(target, cell.left, 0, kCell.cx, kCell.cy, source, left, 0, SRCCOPY);
        else
            FillRect(target, &square, CBrush(CreateSolidBrush(icon.plainColour)));
        left += kCell.cx;
    }
    return sheet;
}
} // namespace

void AddStateImages(HIMAGELIST images)
{
    ImageList_AddMasked(images, DrawSheet(), kTransparent);
}

int StateImageOf(const CVehicleBase* vehicle)
{
    if (!vehicle || !vehicle->online)
        return kOfflineImage;
    switch (vehicle->state)
    {
    case VehicleState::Parked: return kParkedImage;
    case VehicleState::Alarm: return kAlarmImage;
    default: return kDrivingImage;
    }
}
} // namespace haldricu
