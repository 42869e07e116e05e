/*
 * Draws arrows, check marks, plus and minus signs, chevrons and button faces from small filled
 * rectangles and one-pixel polylines, and leaves the combo buttons and the raised plus-minus box
 * to the system. The marks have a fixed size in pixels, except that of DrawArrowGlyph, which grows
 * with its rectangle. Both arrow functions end in DrawTriangle, which paints one run of pixels at
 * a time.
 */
#include "drawing/Glyphs.h"

#include "KytVexoUI.h"
#include "drawing/Shapes.h"

namespace vexo::modAPI {
namespace {

// A triangle of ever shorter runs, from its base towards its tip.
void DrawTriangle(HDC dc, Rect base, ArrowDirection direction, OleColor color) {
  // Indexed by ArrowDirection, so the two must keep the same order.
  constexpr Point kTowardsTip[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  const Point step = kTowardsTip[direction];
  // Each run moves one pixel and loses one at both ends: a base of 5 gives runs of 5, 3 and 1,
  // then an empty one ends the loop.
  for (Rect run = base; !run.IsEmpty(); run = run.Offset(step).Inset(std::abs(step.y), std::abs(step.x)))
    FillRectColor(dc, run, color);
}

void DrawBrowseButton(HDC dc, const Rect& rect, bool flat, bool pushed) {
  FillRectColor(dc, rect, kButtonFace);
  if (!flat && pushed) FrameRectColor(dc, rect, kButtonShadow);
  if (!flat && !pushed) DrawEdgeRect(dc, rect, EDGE_RAISED);

  const Rect face = !flat && pushed ? rect.Offset(1, 1) : rect;
  // Three dots of 2 pixels with gaps of 1 take up 8, the width centred here.
  const Rect firstDot = Rect::At({face.Centered(8, 0).left, face.bottom - 6}, 2, 2);
  for (const int x : {0, 3, 6}) FillRectColor(dc, firstDot.Offset(x, 0), kButtonText);
}

}  // namespace

void DrawArrowGlyph(HDC dc, const Rect& rect, OleColor color, ArrowDirection direction) {
  const int side = std::min(rect.Width(), rect.Height());
  if (rect.IsEmpty() || rect.Intersect(ClipBox(dc)).IsEmpty()) return;
  const Rect square = rect.Centered(side, side);

  // The base is odd, so that the tip is one pixel.
  const double wanted = side * 0.63 - 3.6;
  const int whole = RoundDown(wanted);
  // Takes the nearest odd number: a side of 16 wants 6.48, so the base is 7 and the depth 4, for
  // runs of 7, 5, 3 and 1.
  const int base = IsOdd(whole) ? whole : whole < wanted ? whole + 1 : whole - 1;
  const int depth = (base + 1) / 2;
  const Rect upright = square.Centered(base, depth);
  const Rect sideways = square.Centered(depth, base);

  // Translated first, because FillRectColor skips kNoColor, while here it has to come out black.
  const OleColor ink = TranslateColor(color);
  switch (direction) {
    case adUp:
      return DrawTriangle(dc, upright.Bottommost(1), direction, ink);
    case adDown:
      return DrawTriangle(dc, upright.Offset(0, 1).WithHeight(1), direction, ink);
    case adLeft:
      return DrawTriangle(dc, sideways.Offset(-1, 0).Rightmost(1), direction, ink);
    case adRight:
      return DrawTriangle(dc, sideways.WithWidth(1), direction, ink);
  }
}

void DrawDropArrow(HDC dc, const Rect& rect, OleColor color) {
  DrawTriangle(dc, Rect::At(rect.Centered(4, 2).TopLeft(), 5, 1), adDown, color);
}

void DrawCheckGlyph(HDC dc, const Rect& rect, bool enabled) {
  if (rect.IsEmpty()) return;
  const Point origin(rect.left, rect.Centered(0, 18).top);
  // DrawPolyline leaves out the last point, so (5, 9) stays open here; the enabled mark's
  // highlight starts on it.
  DrawPolyline(dc, origin, {{6, 9}, {8, 11}, {12, 7}, {12, 8}, {8, 12}, {5, 9}},
               enabled ? kButtonText : kButtonShadow);
  if (enabled) {
    DrawPolyline(dc, origin, {{6, 8}, {8, 10}, {13, 5}}, kButtonShadow);
    DrawPolyline(dc, origin, {{5, 9}, {5, 10}, {8, 13}, {13, 8}, {13, 6}}, kButtonHighlight);
  } else {
    DrawPolyline(dc, origin, {{9, 12}, {14, 7}}, kButtonHighlight);
    DrawPolyline(dc, origin, {{9, 13}, {14, 8}}, kButtonHighlight);
  }
}

void DrawPlusMinus(HDC dc, const Rect& rect, bool plus, int style) {
  const int across = rect.left + rect.right;
  const Point middle(RoundToEven(across / 2.0) + IsOdd(across), RoundToEven((rect.top + rect.bottom) / 2.0));
  // The dot is the centre pixel. Growing it by 4 gives a 9 by 9 box, and the bars below are 5
  // pixels long.
  const Rect dot = Rect::At(middle, 1, 1);
  const Rect box = dot.Inset(-4);

  if (style == pmButtonFlat) {
    FillRectColor(dc, box, kWindowColor);
    FrameRectColor(dc, box, kButtonShadow);
  } else if (style == pmButton3D) {
    DrawFramePart(dc, box.Inset(-1), DFC_BUTTON, DFCS_BUTTONPUSH);
  }
  FillRectColor(dc, dot.Inset(-2, 0), kWindowText);
  if (plus) FillRectColor(dc, dot.Inset(0, -2), kWindowText);
}

void DrawChevron(HDC dc, const Rect& rect, bool horizontal, OleColor color) {
  if (rect.IsEmpty()) return;
  const OleColor ink = color == kNoColor ? kMenuText : color;
  // Strokes at 0 and 1 make one arrow two pixels thick, those at 4 and 5 the second. With the last
  // point left out, a horizontal chevron fills exactly 8 by 5 pixels.
  for (const int stroke : {0, 1, 4, 5}) {
    if (horizontal) {
      DrawPolyline(dc, rect.Centered(8, 5).Offset(stroke, 0).TopLeft(), {{0, 0}, {2, 2}, {-1, 5}}, ink);
    } else {
      DrawPolyline(dc, rect.Centered(5, 8).Offset(0, stroke).TopLeft(), {{0, 0}, {2, 2}, {5, -1}}, ink);
    }
  }
}

void DrawButtonGlyph(HDC dc, const Rect& rect, ButtonGlyph glyph, UINT state) {
  if (rect.Width() <= 0) return;
  switch (glyph) {
    case bgBrowse3D:
    case bgBrowseFlat:
      return DrawBrowseButton(dc, rect, glyph == bgBrowseFlat, state & DFCS_PUSHED);
    case bgCombo3D:
      return DrawFramePart(dc, rect, DFC_SCROLL, state | DFCS_SCROLLCOMBOBOX);
    case bgComboFlat:
      return DrawFramePart(dc, rect, DFC_SCROLL, state | DFCS_SCROLLCOMBOBOX | DFCS_FLAT);
  }
}

}  // namespace vexo::modAPI
