// The box that shows a shortened caption in full, right over it.
#pragma once

#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class CaptionTip : Pinned {
 public:
  explicit CaptionTip(Control& control);

  // Hides the tip when the caption of the item is not shortened.
  void ShowCaptionTip(VexoItem& item);
  void HideCaptionTip();
  void ItemsRemoved();

 private:
  Control& mControl;
};

}  // namespace vexo
