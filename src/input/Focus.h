// Whether the control has the keyboard focus, and where it lands when the user tabs in.
#pragma once

#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class Focus : Pinned {
 public:
  explicit Focus(Control& control) : mControl(control) {}

  bool HasFocus() const { return mHasFocus; }
  bool HostedHasFocus() const { return mHostedHasFocus; }
  // The control, its editor or a control that it hosts has the focus.
  bool HasFocusWithin() const;
  void SetFocusState(bool focused);
  void TakeFocus();

  // A drop-down list is never given the focus, but takes keys as if it were.
  void AssumeFocus() { mHasFocus = true; }
  // The container says that another of its controls is active: one that we host, or any other.
  void NoteHostedFocus() { mHostedHasFocus = true; }
  void NoteFocusElsewhere();

  // The form that holds the control is the active window.
  bool ContainerActive() const { return mContainerActive; }
  void SetContainerActive(bool active) { mContainerActive = active; }
  void CheckContainerActive();

  void UserControl_GotFocus();

  // The nearest item after or before `index` that can take the focus.
  ComPtr<VexoItem> NextTabStop(int index, bool backward) const;

 private:
  void EnterByTab();

  Control& mControl;
  bool mHasFocus = false;
  bool mHostedHasFocus = false;
  bool mContainerActive = true;
  bool mTakingFocus = false;
};

}  // namespace vexo
