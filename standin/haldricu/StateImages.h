#pragma once

#include "haldricu/Fleet.h"

namespace haldricu
{
// Fills the list up to IMAGE_VEHICLE_LAST; with plain squares when the theme has no strip of icons.
void AddStateImages(HIMAGELIST images);

// No vehicle looks offline.
int StateImageOf(const CVehicleBase* vehicle);
} // namespace haldricu
