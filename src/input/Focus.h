// Whether the control has the keyboard focus, and where it lands when the user tabs in.
#pragma once

#include "input/Control.h"

namespace vexo {

class Focus : Pinned {
 public:
  explicit Focus(Control& control);

  bool HasFocus() const;
  // The control, its editor or a control that it hosts has the focus.
  bool HasFocusWithin() const;
  void SetFocusState(bool focused);
  void TakeFocus();

  // The form that holds the control is the active window.
  bool ContainerActive() const;
  void SetContainerActive(bool active);
  void CheckContainerActive();

  void UserControl_GotFocus();

 private:
  Control& mControl;
};

}  // namespace vexo
