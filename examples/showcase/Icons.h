// The planner's pictures: strips in its resources, which the control cuts into images.
#pragma once

#include "host/Object.h"

namespace vexo::showcase {

void LoadSmallIcons(const host::Object& control);
void LoadLargeIcons(const host::Object& control);

}  // namespace vexo::showcase
