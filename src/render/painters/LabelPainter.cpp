// The label, which is as high as its wrapped caption, and the link.

#include "render/painters/Painters.h"

namespace vexo {

void PaintLabel(const PaintValues& p) {
  Rect text = p.Content;
  if (p.Item.HasImage()) {
    const Rect picture = Rect::At(p.Content.TopLeft(), p.ImageWidth, p.ImageHeight);
    p.DrawImage(picture, Variant(p.Item.Image()), !p.Item.Enabled());
    text.left = picture.right + 2;
    p.Item.Rects().Content = text;
  }
  if (p.Item.Caption().empty()) return;

  p.DrawTextWithTip(p.Item.Caption(), text, tfMultiLine);
  const int height = modAPI::GetTextHeight(p.DC, p.Item.Caption(), text, p.Flags);
  if (height != p.Item.LabelTextHeight()) p.Item.SetLabelTextHeight(height);
}

void PaintLink(const PaintValues& p) { p.DrawTextWithTip(p.Item.Caption(), p.Content); }

}  // namespace vexo
