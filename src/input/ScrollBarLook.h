// How a scroll bar looks in each of its styles.
#pragma once

#include "KytVexoUI.h"
#include "framework/Geometry.h"

namespace vexo {

enum ScrollBarPart { spNone, spFirstArrow, spSecondArrow, spPageBefore, spPageAfter, spThumb };

// The other styles have only their two buttons.
constexpr bool HasTrack(int style) { return style >= sbNormal && style <= sbFlatInvert; }
// The buttons lie at the ends of the item area, across all of it.
constexpr bool IsPager(int style) { return style >= sbPager3D; }

// A part that is not shown has an empty rectangle.
struct ScrollBarParts {
  Rect FirstArrow;
  Rect SecondArrow;
  Rect Track;
  Rect PageBefore;
  Rect PageAfter;
  Rect Thumb;
};

struct ScrollBarLook {
  int Style = sbNormal;
  bool Vertical = true;
  bool Enabled = true;
  ScrollBarParts Parts;
  ScrollBarPart Hot = spNone;
  ScrollBarPart Pushed = spNone;
};

void DrawScrollBar(HDC dc, const ScrollBarLook& look);

}  // namespace vexo
