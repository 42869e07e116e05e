/*
 * Turns an OLE colour into a plain RGB value and makes one-pixel solid pens and solid brushes from
 * it, so callers can pass system colours directly.
 */
#include "drawing/Colors.h"

#include "framework/Numbers.h"

namespace vexo {
namespace {

COLORREF Halfway(COLORREF a, COLORREF b) {
  const auto mean = [](int x, int y) { return RoundToEven((x + y) / 2.0); };
  return RGB(mean(GetRValue(a), GetRValue(b)), mean(GetGValue(a), GetGValue(b)),
             mean(GetBValue(a), GetBValue(b)));
}

}  // namespace

COLORREF modAPI::TranslateColor(OleColor color) {
  if (color >= 0) return color;
  // System colours are negative and count up from SystemColor(0), so the difference is the
  // system's own index. kNoColor, being -1, falls through to black.
  if (color < kLightColor) return GetSysColor(color - SystemColor(0));
  if (color == kLightColor) return Halfway(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT));
  return kBlack;
}

UniquePen SolidPen(OleColor color) {
  return UniquePen(CreatePen(PS_SOLID, 1, modAPI::TranslateColor(color)));
}

UniqueBrush SolidBrush(OleColor color) {
  return UniqueBrush(CreateSolidBrush(modAPI::TranslateColor(color)));
}

}  // namespace vexo
