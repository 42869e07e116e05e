// Having no window, a control listens on its container's: it subclasses that window and shares the
// thread's keyboard hook.
#pragma once

#include "input/Control.h"

namespace vexo {

class Attachment : Pinned {
 public:
  explicit Attachment(Control& control) : mControl(control) {}

  // Null while the control is not attached.
  HWND GetContainerHwnd() const { return mContainer; }

  // Does nothing for a control that is attached, closed or without a container window.
  void AttachWindow();
  // The caller has already closed what the control had open.
  void DetachWindow();

 private:
  Control& mControl;
  HWND mContainer = nullptr;
};

}  // namespace vexo
