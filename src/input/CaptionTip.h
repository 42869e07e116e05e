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
  std::optional<LRESULT> HandleMessage(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> HandleMouse(HWND box, UINT message, LPARAM position);
  void PaintCaptionTip(HDC dc, const Rect& box) const;
  LRESULT ForwardMouse(HWND box, UINT message, short button, short shift, LPARAM position);

  Control& mControl;
  WeakLink<VexoItem> mItem;
  std::unique_ptr<Window> mBox;
};

}  // namespace vexo
