#include "framework/ole/Units.h"

#include "framework/WindowHelpers.h"

namespace vexo {
namespace {

// Where a container's units start, and how many of them make a pixel.
struct Scale {
  double Zero = 0;
  double PerPixel = 1;
};

int PixelsPerInch(Axis axis) {
  const SIZE dpi = modAPI::ScreenPixelsPerInch();
  return axis == Axis::Horizontal ? dpi.cx : dpi.cy;
}

std::optional<double> InContainerUnits(IOleControlSite& site, Axis axis, ScaleMode mode, LONG himetric) {
  POINTL given{himetric, himetric};
  POINTF converted{NAN, NAN};
  const DWORD kind = mode == smContainerSize ? XFORMCOORDS_SIZE : XFORMCOORDS_POSITION;
  const HRESULT result = site.TransformCoords(&given, &converted, kind | XFORMCOORDS_HIMETRICTOCONTAINER);
  const double value = axis == Axis::Horizontal ? converted.x : converted.y;
  return SUCCEEDED(result) && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// The site takes whole numbers only, so it is asked about a long stretch that is whole in every unit.
Scale ScaleOf(IOleControlSite* site, Axis axis, ScaleMode mode) {
  constexpr int kInches = 100;
  if (!site || mode == smPixels) return {};
  const auto start = InContainerUnits(*site, axis, mode, 0);
  const auto end = InContainerUnits(*site, axis, mode, kInches * kHimetricPerInch);
  if (!start || !end || start == end) return {};
  return {*start, (*end - *start) / (kInches * PixelsPerInch(axis))};
}

}  // namespace

SIZEL HimetricToPixels(SIZEL size) {
  return {LimitPixels(MulDiv(size.cx, PixelsPerInch(Axis::Horizontal), kHimetricPerInch)),
          LimitPixels(MulDiv(size.cy, PixelsPerInch(Axis::Vertical), kHimetricPerInch))};
}

SIZEL PixelsToHimetric(SIZEL size) {
  return {MulDiv(size.cx, kHimetricPerInch, PixelsPerInch(Axis::Horizontal)),
          MulDiv(size.cy, kHimetricPerInch, PixelsPerInch(Axis::Vertical))};
}

float ConvertScale(IOleControlSite* site, Axis axis, float value, ScaleMode from, ScaleMode to) {
  const Scale source = ScaleOf(site, axis, from);
  const Scale target = ScaleOf(site, axis, to);
  return static_cast<float>((value - source.Zero) / source.PerPixel * target.PerPixel + target.Zero);
}

}  // namespace vexo
