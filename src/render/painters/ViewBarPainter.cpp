// View-bar buttons: a large icon above its caption, or a small one beside it.

#include "render/painters/Painters.h"

namespace vexo {
namespace {

constexpr int kIconPadding = 4;

void PaintIconEdge(const PaintValues& p, const Rect& box) {
  // Checked and pressed come before hot, so a checked button keeps its sunken edge under the
  // mouse.
  if (p.Item.Checked() || p.Pressed) {
    p.DrawSunken(box);
  } else if (p.Hot) {
    p.DrawRaised(box);
  }
}

Rect LargeIconBox(const PaintValues& p) {
  const int width = p.ImageWidth + kIconPadding;
  const int spare = p.Content.Width() - width;
  // Rounds the margin up when the spare width is odd and the box width even: 75 pixels of content
  // and a box of 36 leave 39, which gives 20, not 19. A box wider than the content starts at its
  // left edge.
  const int margin = std::max(0, (spare + (IsOdd(spare) != IsOdd(width))) / 2);
  return Rect::At(p.Content.TopLeft() + Point(margin, 4), width, p.ImageHeight + kIconPadding);
}

Rect LargeCaptionBox(const PaintValues& p) {
  // Multiplied in 64 bits, so that many lines cannot overflow an int before LimitPixels sees the
  // product.
  const int height = LimitPixels(int64_t{p.LineHeight} * p.Item.CaptionLines()) + 2;
  // The icon box ends at ImageHeight + 8, which leaves two pixels above the caption.
  const Rect row = p.Content.TrimTop(p.ImageHeight + 10).WithHeight(height);
  const int width = std::min(p.Item.CachedCaptionWidth(), row.Width());
  return row.TrimLeft(RoundToEven((row.Width() - width) / 2.0)).WithWidth(width);
}

Rect WithRoomToEmboss(const PaintValues& p, const Rect& box) { return box.Grow(p.DisabledLook ? 1 : 0, 0); }

}  // namespace

void PaintLargeViewButton(const PaintValues& p) {
  p.Fill(p.Bounds);
  const Rect icon = LargeIconBox(p);
  PaintIconEdge(p, icon);
  if (p.Item.HasImage()) p.DrawImage(icon);

  const TextFlags lines = tfMultiLine | FlagIf(p.Alignment == alCenter, tfCenter);
  // A single line needs no centring flag, for its box is itself centred and no wider than the
  // caption or the row.
  p.DrawTextWithTip(p.Item.Caption(), WithRoomToEmboss(p, LargeCaptionBox(p)),
                    FlagIf(p.Item.CaptionLines() > 1, lines));
}

void PaintSmallViewButton(const PaintValues& p) {
  p.Fill(p.Bounds);
  Rect caption = p.Face;
  if (p.Item.HasImage()) {
    const Rect icon = p.Face.WithWidth(p.ImageWidth + kIconPadding);
    PaintIconEdge(p, icon);
    p.DrawImage(icon);
    caption.left = icon.right + 2;
  }
  p.DrawTextWithTip(p.Item.Caption(), WithRoomToEmboss(p, caption), tfEllipsis);
}

}  // namespace vexo
