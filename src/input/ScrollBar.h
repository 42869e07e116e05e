// A scroll bar that the control draws itself, having no window to put a real one on.
#pragma once

#include "framework/Geometry.h"

namespace vexo {

// Points are in the control's pixels; `button` holds ButtonMask bits.
class ScrollBar : Pinned {
 public:
  // True for any point while the bar is pressed: it keeps the mouse.
  bool PointInObject(Point point) const;
  bool IsPressed() const;

  void MouseDown(short button, Point point);
  void MouseMove(short button, Point point);
  void MouseUp(Point point);
  void MouseLeave();
};

}  // namespace vexo
