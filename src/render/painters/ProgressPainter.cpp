// Progress bars, smooth or in blocks, on their own or in a status panel.

#include "framework/Text.h"
#include "render/painters/Painters.h"

namespace vexo {
namespace {

constexpr double kFull = 100;

double TakePercentage(VexoItem& item) {
  const double value = Val(item.Value());
  if (value > kFull) item.StoreValue(L"100");
  return std::clamp(value, 0.0, kFull);
}

void PaintSmoothBar(const PaintValues& p, const Rect& bar, double percentage) {
  const Rect done = bar.WithWidth(RoundDown(percentage * bar.Width() / kFull));
  modAPI::FillRectColor(p.DC, done, p.Item.ValueForeColor());
  modAPI::FillRectColor(p.DC, bar.WithLeft(done.right), p.Item.ValueBackColor());
}

void PaintBlocks(const PaintValues& p, const Rect& bar, double percentage) {
  constexpr int kBlockWidth = 9;
  constexpr int kPitch = 11;
  const Rect shown = bar.Intersect(ClipBox(p.DC));
  if (shown.IsEmpty()) return;
  for (int x = shown.left - (shown.left - bar.left) % kPitch; x < shown.right; x += kPitch) {
    const bool done = (x - bar.left) * kFull / bar.Width() < percentage;
    modAPI::FillRectColor(p.DC, bar.WithLeft(x).WithWidth(kBlockWidth).Intersect(bar),
                          done ? p.Item.ValueForeColor() : p.Item.ValueBackColor());
  }
}

}  // namespace

void PaintProgress(const PaintValues& p) {
  const bool inPanel = IsOfFamily(p.Type, ifPanel);
  Rect bar = p.Content.Inset(0, 2);
  if (inPanel) {
    const Rect panel = p.Content.Inset(1, 0);
    p.Fill(panel);
    p.DrawSunken(panel);
    bar = panel.Inset({2, 2, 3, 2});
  }
  if (p.Item.ShowImage()) {
    p.DrawImage(bar.WithWidth(p.ImageWidth));
    bar = bar.TrimLeft(p.ImageWidth + 1).TrimRight(inPanel ? 0 : 2);
  }
  if (!p.Item.Caption().empty()) {
    p.DrawText(p.Item.Caption(), bar);
    bar = bar.TrimLeft(p.Item.CachedCaptionWidth() + 2);
  }
  if (bar.IsEmpty()) return;

  const auto paint = IsOneOf(p.Type, PanelProgressSmooth, ProgressSmooth) ? PaintSmoothBar : PaintBlocks;
  paint(p, bar, TakePercentage(p.Item));
}

}  // namespace vexo
