// What only one control of a thread has at a time: the open menu, the focus, the mouse, the open
// drop-down, and each of a few short timers. A slot does not hold its control, and takes no closed one.
#pragma once

#include "input/Control.h"

namespace vexo {

enum TimerSlot {
  tsShowAll = 1,    // Menus::ShowAll
  tsPendingMenu,    // Menus::OpenPending
  tsFollowFocus,    // HostedControls::TrackActiveControl
  tsDropDownWatch,  // repeats; DropDowns::Watch
};

namespace modAPI {

ComPtr<Control> GetMenuControl();
ComPtr<Control> GetFocusControl();
ComPtr<Control> GetHotControl();
ComPtr<Control> GetDropDownControl();
void SetMenuControl(Control* control);
void SetFocusControl(Control* control);
void SetHotControl(Control* control);
void SetDropDownControl(Control* control);

// Starts a slot anew, or stops it with 0. Does not start it for a control that is not attached.
void SetTimerSlot(Control& owner, TimerSlot slot, int milliseconds);

// Takes the control out of every control slot and timer slot.
void LeaveSlots(Control& control);

}  // namespace modAPI
}  // namespace vexo
