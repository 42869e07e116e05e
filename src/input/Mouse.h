// What one control does with one mouse message.
#pragma once

#include "framework/Geometry.h"
#include "input/Control.h"

namespace vexo {

struct MouseMessage {
  UINT Id;
  short Button;
  short Shift;
  // In the container window; nothing when the pointer is not for this control.
  std::optional<Point> Position;
};

class Mouse : Pinned {
 public:
  explicit Mouse(Control& control);

  // True when the message is to be swallowed.
  bool HandleMouseMessage(const MouseMessage& message);
  bool HandleMouseWheel(WPARAM wheel);

  // The left button went down on the items and has not come up.
  bool LeftButtonDown() const;

  // Forgets a press, for a control that leaves its window.
  void Reset();

 private:
  Control& mControl;
};

}  // namespace vexo
