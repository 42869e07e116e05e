// Which item, and which part of it, lies under the pointer.
#pragma once

#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class HotTracking : Pinned {
 public:
  explicit HotTracking(Control& control);

  ComPtr<VexoItem> HotItem() const;
  void SetHotItem(VexoItem* item);
  // Below 1 when the pointer is over no item that can be worked.
  int HotIndex() const;
  // The row that is painted in its HotAreaBackColor.
  int HotAreaIndex() const;
  // The pointer is on the drop-down button of the hot item.
  bool HitButton() const;

  // The container asks whether a point of the control is a hit, which shows where the pointer is.
  void NoteHitTest(Point point);

  // Forgets the hot item without an event, for a control that leaves its window.
  void Reset();

 private:
  Control& mControl;
};

}  // namespace vexo
