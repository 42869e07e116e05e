#include "input/ScrollBarLook.h"

#include "drawing/Glyphs.h"
#include "drawing/Shapes.h"

namespace vexo {
namespace {

using namespace modAPI;

struct Arrow {
  Rect Box;
  ArrowDirection Direction;
  bool Enabled;
  bool Pressed;
  bool Hot;
};

void RaiseOrFrame(HDC dc, const Rect& box, bool raised, OleColor frame) {
  if (raised) return DrawEdgeRect(dc, box, BDR_RAISEDINNER);
  FrameRectColor(dc, box, frame);
}

void DrawSystemArrow(HDC dc, const Arrow& arrow, UINT state, UINT pressedState) {
  DrawFramePart(
      dc, arrow.Box, DFC_SCROLL,
      arrow.Direction | state | (arrow.Enabled ? 0 : DFCS_INACTIVE) | (arrow.Pressed ? pressedState : 0));
}

void DrawPaleArrow(HDC dc, const Arrow& arrow) {
  FillRectColor(dc, arrow.Box, kButtonFace);
  FrameRectColor(dc, arrow.Box, kButtonHighlight);
  DrawArrowGlyph(dc, arrow.Box, kButtonShadow, arrow.Direction);
}

void DrawFlatArrow(HDC dc, const Arrow& arrow) {
  if (!arrow.Enabled || arrow.Pressed) return DrawPaleArrow(dc, arrow);
  FillRectColor(dc, arrow.Box, kButtonFace);
  RaiseOrFrame(dc, arrow.Box, arrow.Hot, kButtonShadow);
  DrawArrowGlyph(dc, arrow.Box, kButtonText, arrow.Direction);
}

void DrawInvertingArrow(HDC dc, const Arrow& arrow) {
  if (!arrow.Enabled) return DrawPaleArrow(dc, arrow);
  FillRectColor(dc, arrow.Box, arrow.Pressed ? kBlack : arrow.Hot ? kButtonShadow : kButtonFace);
  DrawArrowGlyph(dc, arrow.Box, arrow.Pressed || arrow.Hot ? kWhite : kButtonText, arrow.Direction);
  FrameRectColor(dc, arrow.Box, kButtonShadow);
}

void DrawFlatPagerArrow(HDC dc, const Arrow& arrow, bool sunken) {
  DrawSystemArrow(dc, arrow, DFCS_FLAT, DFCS_PUSHED);
  if (sunken) return DrawEdgeRect(dc, arrow.Box, BDR_SUNKENOUTER);
  RaiseOrFrame(dc, arrow.Box, arrow.Hot, kButtonFace);
}

void DrawArrow(HDC dc, const ScrollBarLook& look, ScrollBarPart part, const Rect& box,
               ArrowDirection direction) {
  if (box.IsEmpty()) return;
  const Arrow arrow{box, direction, look.Enabled, look.Pushed == part, look.Hot == part};
  switch (look.Style) {
    case sbFlatTrack3D:
      return DrawFlatArrow(dc, arrow);
    case sbFlatInvert:
      return DrawInvertingArrow(dc, arrow);
    case sbButton3DOnly:
      return DrawSystemArrow(dc, arrow, 0, DFCS_PUSHED);
    case sbPagerFlat:
      return DrawFlatPagerArrow(dc, arrow, arrow.Pressed);
    case sbPagerAuto:
      return DrawFlatPagerArrow(dc, arrow, arrow.Hot);
    default:
      return DrawSystemArrow(dc, arrow, 0, DFCS_PUSHED | DFCS_FLAT);
  }
}

// A track in the colour of the thumb is dithered, or the thumb would not stand out.
void DrawTrack(HDC dc, const Rect& track) {
  const COLORREF color = TranslateColor(kScrollBarColor);
  if (color != TranslateColor(kButtonFace)) return FillRectColor(dc, track, kScrollBarColor);
  FillRectColor(dc, track, color == TranslateColor(kWindowColor) ? kWhite : kWindowColor);
  DrawDitherRect(dc, track, kScrollBarColor);
}

void DrawThumb(HDC dc, const ScrollBarLook& look) {
  const Rect& thumb = look.Parts.Thumb;
  if (thumb.IsEmpty()) return;
  if (look.Style == sbNormal) return DrawFramePart(dc, thumb, DFC_BUTTON, DFCS_BUTTONPUSH);
  const bool hot = look.Hot == spThumb;
  FillRectColor(dc, thumb, hot && look.Style == sbFlatInvert ? kButtonShadow : kButtonFace);
  RaiseOrFrame(dc, thumb, hot && look.Style == sbFlatTrack3D, kButtonShadow);
}

}  // namespace

void DrawScrollBar(HDC dc, const ScrollBarLook& look) {
  const ScrollBarParts& parts = look.Parts;
  DrawArrow(dc, look, spFirstArrow, parts.FirstArrow, look.Vertical ? adUp : adLeft);
  DrawArrow(dc, look, spSecondArrow, parts.SecondArrow, look.Vertical ? adDown : adRight);
  if (parts.Track.IsEmpty()) return;
  DrawTrack(dc, parts.Track);
  if (look.Pushed == spPageBefore || look.Pushed == spPageAfter) {
    const RECT page = (look.Pushed == spPageBefore ? parts.PageBefore : parts.PageAfter).Native();
    InvertRect(dc, &page);
  }
  DrawThumb(dc, look);
}

}  // namespace vexo
