// The items whose Value is a colour: an entry of a colour list, and a colour button.

#include "framework/Text.h"
#include "render/painters/Painters.h"

namespace vexo {

OleColor ColorOfValue(const VexoItem& item) {
  // A host that keeps its colours unsigned writes the system colours as large numbers.
  const double value = Val(item.Value());
  return RoundToEven(value > INT_MAX ? value - 0x1p32 : value);
}

void DrawSwatch(HDC dc, const Rect& swatch, OleColor color) {
  modAPI::FillRectColor(dc, swatch, color);
  modAPI::FrameRectColor(dc, swatch, kBlack);
}

void PaintColorEntry(const PaintValues& p) {
  p.Fill(p.Bounds);
  p.DrawFocus(p.Content);
  DrawSwatch(p.DC, p.Content.TrimLeft(1).WithWidth(11).Centered(11, 12), ColorOfValue(p.Item));
  p.DrawTextWithTip(p.Item.Caption(), p.Content.TrimLeft(14));
}

void PaintColorButton(const PaintValues& p) {
  const Rect button = p.Content.WithWidth(24);
  const Rect label = p.Content.WithLeft(button.right);
  p.Fill(p.Content);
  modAPI::DrawEdgeRect(p.DC, button, EDGE_RAISED, BF_RECT | BF_MIDDLE);
  modAPI::DrawEdgeRect(p.DC, button.Inset(4), EDGE_ETCHED);
  modAPI::FillRectColor(p.DC, button.Inset(6), ColorOfValue(p.Item));
  p.DrawFocus(label.Inset(2));
  p.DrawTextWithTip(p.Item.Caption(), label.TrimLeft(4));
}

}  // namespace vexo
