// Between pixels, the hundredths of a millimetre that OLE measures in, and a container's own units.
#pragma once

#include "framework/ControlSite.h"

namespace vexo {

enum class Axis { Horizontal, Vertical };

SIZEL HimetricToPixels(SIZEL size);

// Container units are pixels where the site is null or does not answer.
float ConvertScale(IOleControlSite* site, Axis axis, float value, ScaleMode from, ScaleMode to);

}  // namespace vexo
