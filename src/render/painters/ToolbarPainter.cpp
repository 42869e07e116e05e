// Toolbar buttons, with the image beside or above the caption, and their drop-down arrows.

#include "render/painters/Painters.h"

namespace vexo {
namespace {

constexpr int kSplitWidth = 13;
constexpr int kArrowWidth = 14;
constexpr int kCaptionGap = 5;

// Relies on the order of the enumerators: each type from ToolBelowDefault upwards counts as having
// its caption below, so a new type must be placed on the right side of that one.
bool HasCaptionBelow(const PaintValues& p) { return p.Type >= ToolBelowDefault; }

Rect Pushed(const Rect& rect, bool down) { return down ? rect.Offset(1, 1) : rect; }

// Also decides whether a press belongs to the arrow or to the body.
void PaintSplitPart(const PaintValues& p) {
  const Rect part = p.Content.Rightmost(kSplitWidth);
  const bool down = p.Hot && p.Pressed;
  const Rect arrow = Pushed(part, down);
  p.Item.Rects().Button = part;
  if (down) {
    p.DrawSunken(part);
    // A press outside the shifted arrow, with no menu dropped down, counts as one on the body.
    // PaintToolButton reads the flag afterwards.
    if (!arrow.Contains(p.Item.MousePoint()) && !p.Item.DroppedDown())
      p.Item.Painted().DropPartActive = false;
  } else if (p.Hot) {
    p.DrawRaised(part);
  }
  modAPI::DrawDropArrow(p.DC, arrow, p.DisabledLook || !p.Active ? kButtonShadow : kBlack);
}

void PaintBody(const PaintValues& p, const Rect& body, bool down) {
  if (p.Item.Checked()) {
    // The dither goes under the fill and the edge goes on last, so that neither covers it.
    if (!p.Hot && p.BackColor == kNoColor) modAPI::DrawDitherRect(p.DC, body, kButtonHighlight);
    p.Fill(body);
    p.DrawSunken(body);
  } else if (p.Hot && down) {
    p.DrawSunken(body);
  } else if (p.Hot) {
    p.DrawRaised(body);
  }
}

Rect ArrowArea(const PaintValues& p) {
  // With the caption below, the arrow stands beside the image and not beside the text: a 32 by 32
  // image gives an area that starts 36 pixels in and is 40 high.
  return HasCaptionBelow(p) ? p.Content.TrimLeft(p.ImageWidth + 4).WithHeight(p.ImageHeight + 8)
                            : p.Content.Rightmost(kArrowWidth);
}

int ImageBoxWidth(const PaintValues& p) {
  // A width of 12 gives 16, 16 gives 23 and 32 gives 39.
  return p.ImageWidth < 15 ? p.ImageWidth + 4 : std::max(23, p.ImageWidth + 7);
}

// How far the image and caption of a centred button with a fixed width move in together.
int CenteringOffset(const PaintValues& p) {
  if (p.Alignment != alCenter || p.Item.AutoWidth()) return 0;
  // A fixed width of 100 with a caption of 40 and an image of 16 leaves 100 - 40 - 5 - 23 = 32, so
  // both move in by 16.
  return (LimitPixels(p.Item.FixedWidth()) - p.Item.CachedCaptionWidth() - kCaptionGap - ImageBoxWidth(p)) /
         2;
}

Rect ImageBox(const PaintValues& p, const Rect& body) {
  if (HasCaptionBelow(p))
    return body.WithHeight(p.ImageHeight + 8).TrimRight(p.Type == ToolBelowDropDown ? 8 : 0);
  if (p.Alignment == alRightJustify) return body.Rightmost(ImageBoxWidth(p));
  // With no caption to share the width, the image gets the whole body.
  if (p.Alignment == alCenter && !p.Item.AutoWidth() && p.Item.Caption().empty()) return body;
  return body.TrimLeft(CenteringOffset(p)).WithWidth(ImageBoxWidth(p));
}

void PaintCaption(const PaintValues& p, const Rect& body) {
  const auto write = [&](const Rect& box, TextFlags alignment) {
    p.DrawText(p.Item.Caption(), box, alignment | tfVCenter);
  };
  // Measured from the right edge for a right-justified button and from the left one otherwise. An
  // image of 16 pixels gives 21.
  const int margin = kCaptionGap + (p.Item.ShowImage() ? p.ImageWidth : 0);
  if (HasCaptionBelow(p)) {
    write(body.Bottommost(p.LineHeight + 8), tfCenter);
  } else if (p.Alignment == alRightJustify) {
    write(body.TrimRight(margin), tfRight);
  } else if (p.Alignment == alCenter && !p.Item.ShowImage()) {
    write(body, tfCenter);
  } else {
    // CenteringOffset is 0 unless the button is centred with a fixed width, so other captions
    // start right at the margin.
    write(body.TrimLeft(CenteringOffset(p) + margin), tfNone);
  }
}

}  // namespace

void PaintToolButton(const PaintValues& p) {
  const bool checked = p.Item.Checked();
  const bool split = IsOneOf(p.Type, ToolMixed, ToolBelowMixed);
  // A checked button is filled by PaintBody instead, after the dither.
  if (!checked) p.Fill(p.Content);
  // Must run before bodyDown is worked out, for it may clear DropPartActive.
  if (split) PaintSplitPart(p);

  const Rect body = p.Content.TrimRight(split ? kSplitWidth : 0);
  const bool down = p.Pressed || checked;
  // While the arrow part is active the body of a split button stays up, even when the button is
  // checked.
  const bool bodyDown = down && !(split && p.Item.Painted().DropPartActive);
  PaintBody(p, body, bodyDown);
  if (IsOneOf(p.Type, ToolDropDown, ToolBelowDropDown))
    modAPI::DrawDropArrow(p.DC, Pushed(ArrowArea(p), down), p.ForeColor);
  // The image of a checked button is shifted even when its body is not down; the caption moves
  // with the body alone.
  if (p.Item.ShowImage()) p.DrawImage(ImageBox(p, Pushed(body, bodyDown || checked)));
  PaintCaption(p, Pushed(body, bodyDown));
}

}  // namespace vexo
