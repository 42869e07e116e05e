// Flat tabs, standing on a base line at one side of the strip.

#include "render/painters/Painters.h"

namespace vexo {
namespace {

Rect BaseLine(const PaintValues& p) {
  const bool inverted = p.Type == TabFlatInvert;
  if (p.Item.IsVerticalFlow()) return inverted ? p.Content.WithWidth(1) : p.Content.Rightmost(1);
  return inverted ? p.Content.WithHeight(1) : p.Content.Bottommost(1);
}

// It reaches past the base line, so that the current tab is open on that side.
Rect CurrentFace(const PaintValues& p) {
  const bool inverted = p.Type == TabFlatInvert;
  if (p.Item.IsVerticalFlow()) return inverted ? p.Face.TrimLeft(-1) : p.Face.TrimRight(-1);
  return inverted ? p.Face.TrimTop(-1) : p.Face.TrimBottom(-1);
}

// Captions line up whether or not their tabs have an image, unless a tab is only as wide as its caption.
Rect CaptionBox(const PaintValues& p) {
  const bool hasImageColumn = p.Item.ShowImage() || p.Item.IsVerticalFlow() || !p.Item.AutoWidth();
  return p.Face.TrimLeft(hasImageColumn ? p.ImageWidth + 16 : 16);
}

}  // namespace

void PaintTab(const PaintValues& p) {
  const OleColor border = p.Context.appearance.BorderColor;
  if (p.Item.Checked()) {
    modAPI::FillRectColor(p.DC, BaseLine(p), border);
    p.Fill(CurrentFace(p));
    modAPI::FrameRectColor(p.DC, CurrentFace(p), border);
  } else {
    p.Fill(p.Face);
    modAPI::FillRectColor(p.DC, BaseLine(p), border);
  }
  p.DrawImage(p.Face.WithWidth(p.ImageWidth + 22));

  const Rect caption = CaptionBox(p);
  if (p.Item.CaptionLines() > 1) {
    p.DrawTextWithTip(p.Item.Caption(), caption.TrimTop(6), tfGrey | tfMultiLine);
  } else {
    p.DrawTextWithTip(p.Item.Caption(), caption, tfGrey);
  }
}

}  // namespace vexo
