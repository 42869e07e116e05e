// The box that shows a shortened caption in full, right over it.
#pragma once

#include "framework/Window.h"
#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class CaptionTip : Pinned {
 public:
  explicit CaptionTip(Control& control) : mControl(control) {}

  // Hides the tip when the caption of the item is not shortened.
  void ShowCaptionTip(VexoItem& item);
  void HideCaptionTip();
  void ItemsRemoved();

 private:
  std::optional<LRESULT> HandleMessage(HWND box, UINT message);
  void PaintCaptionTip(HDC dc, const Rect& box) const;
  LRESULT ForwardMouse(UINT message, short button, short shift);

  Control& mControl;
  WeakLink<VexoItem> mItem;
  std::unique_ptr<Window> mBox;
};

}  // namespace vexo
