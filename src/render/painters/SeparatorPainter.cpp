// The separators of toolbars and menus: a groove or a coloured bar, with or without a caption.

#include "render/painters/Painters.h"

namespace vexo {
namespace {

void PaintRule(const PaintValues& p, const Rect& rule, UINT sides) {
  // `sides` matters for the groove alone; the bar fills the whole of `rule`.
  if (p.Type == MenuSeparatorBar) {
    modAPI::FillRectColor(p.DC, rule, kInactiveCaption);
  } else {
    p.DrawSunken(rule, sides);
  }
}

void PaintCaptioned(const PaintValues& p) {
  const TextFlags flags = p.Flags | tfSmall;
  if (p.Type == MenuSeparatorBar) {
    modAPI::FillRectColor(p.DC, p.Content.Inset(0, 2), kInactiveCaption);
  } else {
    // Only the top edge of the frame is drawn, so its rectangle starts about halfway down to bring
    // the line to the middle of the content.
    const Rect lowerHalf = p.Content.TrimTop(RoundToEven(p.Content.Height() / 2.0));
    modAPI::DrawEtchedFrame(p.DC, lowerHalf, kEtchedFrame, edTop, {p.Item.Caption(), alCenter, flags});
  }
  // Comes last, so that the text lies over the bar or the line.
  modAPI::DrawText(p.DC, p.Item.Caption(), p.Content, p.PlainForeColor(), flags | tfEllipsis | tfCenter);
}

}  // namespace

void PaintSeparator(const PaintValues& p) {
  // An item in another state than viVisible has its whole bounds cleared, not just the content.
  modAPI::FillRectColor(p.DC, p.Item.Visibility() == viVisible ? p.Content : p.Bounds, p.RowColor());
  // This test comes before the one for a caption, so a top-level separator in a horizontal flow
  // gets an upright rule and its caption is not drawn.
  if (!p.Item.IsVerticalFlow() && !p.Item.IsSubItem()) {
    PaintRule(p, p.Content.Inset(2, 0), BF_LEFT | BF_RIGHT);
  } else if (p.Item.Caption().empty()) {
    PaintRule(p, p.Content.TrimTop(3).WithHeight(2), BF_TOP | BF_BOTTOM);
  } else {
    PaintCaptioned(p);
  }
}

}  // namespace vexo
