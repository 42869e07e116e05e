// Whether a control has the keyboard focus, and the UI activation that goes with it.
#pragma once

#include "framework/OleControl.h"

namespace vexo {

class ControlFocus : Pinned {
 public:
  explicit ControlFocus(ControlCore& core) : mCore(core) {}

  bool HasFocus() const { return mHasFocus; }

  // Asks for the focus, which the container may refuse. The caller holds the control.
  void Take();
  void UIDeactivate();

  // What Windows or the container reports.
  void Arrived();
  void MovedTo(HWND next);

 private:
  bool CanTake() const;
  bool UIActivate();
  bool IsOwnChild(HWND window) const;
  void Gain();
  void Lose();

  ControlCore& mCore;
  bool mUIActive = false;
  bool mHasFocus = false;
  // Ending an editor hands the focus back to the container window, which must not count as getting it.
  bool mLosing = false;
};

}  // namespace vexo
