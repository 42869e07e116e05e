// Having no window, a control listens on its container's: it subclasses that window and shares the
// thread's keyboard hook. Much is told only to the form, so it listens on the windows above as well.
#pragma once

#include <list>

#include "control/Subclass.h"
#include "input/Control.h"

namespace vexo {

class Attachment : Pinned {
 public:
  explicit Attachment(Control& control) : mControl(control) {}

  // Null while the control is not attached.
  HWND GetContainerHwnd() const { return mContainer; }

  // Does nothing for a control that is closed or without a container window.
  void AttachWindow();
  // Closes what the control has open, detaches it and takes it out of the thread's slots.
  void LeaveWindow();

 private:
  static std::optional<LRESULT> WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static Attachment* Of(const Control& control);
  void Listen();
  void DetachWindow();

  Control& mControl;
  HWND mContainer = nullptr;
  // Of the container window, and then of its ancestors.
  std::list<Subclass> mSubclasses;
};

}  // namespace vexo
