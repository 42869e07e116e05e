// The pointer that a control shows while the mouse is on it.
#pragma once

#include "framework/OleControl.h"

namespace vexo {

class MousePointer : Pinned {
 public:
  explicit MousePointer(ControlCore& core) : mCore(core) {}

  void Set(int pointer);
  // Gives the default pointer back, if the control had changed it.
  void Reset();
  // For WM_SETCURSOR: true when the control's pointer was set.
  bool Keep(WPARAM wParam, LPARAM lParam);

 private:
  bool ContainerIsHostForm() const;

  ControlCore& mCore;
  int mPointer = 0;
};

}  // namespace vexo
