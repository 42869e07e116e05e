// Status panels, which also fetch what they show.

#include "render/StatusPanels.h"
#include "render/painters/Painters.h"

namespace vexo {
namespace {

bool IsToggled(int key) { return GetKeyState(key) & 1; }

}  // namespace

void UpdatePanel(VexoItem& item) {
  switch (item.Traits().Panel) {
    case pkCaps:
      return item.SetEnabled(IsToggled(VK_CAPITAL));
    case pkNum:
      return item.SetEnabled(IsToggled(VK_NUMLOCK));
    case pkIns:
      return item.SetEnabled(IsToggled(VK_INSERT));
    case pkScrl:
      return item.SetEnabled(IsToggled(VK_SCROLL));
    case pkDate:
    case pkTime:
      return item.SetCaption(ClockCaption(item));
    case pkDescription:
      return item.SetCaption(StatusDescription());
    default:
      return;
  }
}

void PaintPanel(const PaintValues& p) {
  const Rect panel = p.Content.Inset(1, 0);
  p.Fill(panel);
  if (p.Traits.Panel != pkDescription) p.DrawSunken(panel);

  const bool showsImage = p.Item.ShowImage();
  if (showsImage) p.DrawImage(panel.TrimLeft(2).WithWidth(p.ImageWidth));
  const Rect text = p.Content.Inset(2).TrimLeft(showsImage ? p.ImageWidth + 2 : 0);
  p.DrawTextWithTip(p.Item.Caption(), text, p.AlignmentFlags());
}

}  // namespace vexo
