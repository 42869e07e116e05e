// The plain entries of lists and trees.

#include "render/painters/Painters.h"

namespace vexo {
namespace {

// The value runs on past the item, whose width is the caption's.
void PaintValueAfter(const PaintValues& p, const Rect& caption) {
  constexpr int kAmpleWidth = 10000;
  if (p.ValueForeColor == kNoColor) return;
  const Rect box = caption.TrimLeft(p.Item.CachedCaptionWidth() + 3).WithWidth(kAmpleWidth);
  modAPI::DrawText(p.DC, p.Item.Value(), box, p.ValueForeColor, tfNone);
}

}  // namespace

void PaintListItem(const PaintValues& p) {
  const bool showsImage = p.Item.ShowImage();
  const Rect label = p.ListTextRow(p.Content.TrimLeft(showsImage ? p.ImageWidth + 3 : 3));
  const Rect highlight = p.Traits.IsFullRow ? p.Bounds : label;
  p.Fill(highlight);
  p.DrawFocus(highlight);

  const Rect caption = label.TrimLeft(1);
  if (p.DrawTextWithTip(p.Item.Caption(), caption)) PaintValueAfter(p, caption);

  if (!showsImage) return;
  const bool blended = !p.Traits.IsFullRow && p.SelectedLook && !p.Image.Equals(p.Item.SelectedImage());
  p.DrawImage(p.Content.TrimLeft(2).WithWidth(p.ImageWidth), blended);
}

}  // namespace vexo
