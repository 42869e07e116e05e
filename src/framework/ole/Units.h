// Between pixels, the hundredths of a millimetre that OLE measures in, and a container's own units.
#pragma once

#include "framework/ControlSite.h"

namespace vexo {

constexpr int kHimetricPerInch = 2540;

enum class Axis { Horizontal, Vertical };

// A RECT or a RECTL from the container.
Rect Limited(const auto& r) {
  return {LimitPixels(r.left), LimitPixels(r.top), LimitPixels(r.right), LimitPixels(r.bottom)};
}

SIZEL HimetricToPixels(SIZEL size);
SIZEL PixelsToHimetric(SIZEL size);

// Container units are pixels where the site is null or does not answer.
float ConvertScale(IOleControlSite* site, Axis axis, float value, ScaleMode from, ScaleMode to);

}  // namespace vexo
