#include "input/Slots.h"

#include "framework/ControlSite.h"
#include "framework/Timer.h"
#include "input/DropDowns.h"
#include "input/HostedControls.h"
#include "input/Menus.h"

namespace vexo::modAPI {
namespace {

enum ControlSlot { slMenu, slFocus, slHot, slDropDown };

struct OwnedTimer {
  cTimer Timer;
  WeakLink<Control> Owner;
};

struct Slots {
  std::array<WeakLink<Control>, slDropDown + 1> Controls;
  std::array<OwnedTimer, tsDropDownWatch> Timers;
};

WeakLink<Control>& ControlIn(ControlSlot slot) { return PerThread<Slots>().Controls[slot]; }
OwnedTimer& TimerIn(TimerSlot slot) { return PerThread<Slots>().Timers[slot - 1]; }

void Fill(ControlSlot slot, Control* control) {
  if (!control || !control->site.IsClosed()) ControlIn(slot) = control;
}

void OnTimerAction(Control& owner, TimerSlot slot) {
  switch (slot) {
    case tsShowAll:
      return owner.menus.ShowAll();
    case tsPendingMenu:
      return owner.menus.OpenPending();
    case tsFollowFocus:
      return owner.hosted.TrackActiveControl();
    case tsDropDownWatch:
      return owner.dropDowns.Watch();
  }
}

void TimerSlotProc(TimerSlot slot) {
  const ComPtr<Control> owner = TimerIn(slot).Owner.Lock();
  if (!owner || slot != tsDropDownWatch) TimerIn(slot).Timer.StopTimer();
  if (owner) OnTimerAction(*owner.Get(), slot);
}

}  // namespace

ComPtr<Control> GetMenuControl() { return ControlIn(slMenu).Lock(); }
ComPtr<Control> GetFocusControl() { return ControlIn(slFocus).Lock(); }
ComPtr<Control> GetHotControl() { return ControlIn(slHot).Lock(); }
ComPtr<Control> GetDropDownControl() { return ControlIn(slDropDown).Lock(); }
void SetMenuControl(Control* control) { Fill(slMenu, control); }
void SetFocusControl(Control* control) { Fill(slFocus, control); }
void SetHotControl(Control* control) { Fill(slHot, control); }
void SetDropDownControl(Control* control) { Fill(slDropDown, control); }

void SetTimerSlot(Control& owner, TimerSlot slot, int milliseconds) {
  OwnedTimer& timer = TimerIn(slot);
  if (milliseconds == 0) return timer.Timer.StopTimer();
  if (!owner.GetContainerHwnd()) return;
  timer.Owner = &owner;
  timer.Timer.SetTime([slot] { TimerSlotProc(slot); });
  timer.Timer.SetInterval(milliseconds);
  timer.Timer.StartTimer();
}

void LeaveSlots(Control& control) {
  Slots& slots = PerThread<Slots>();
  for (WeakLink<Control>& slot : slots.Controls) {
    if (slot.Get() == &control) slot = {};
  }
  for (OwnedTimer& timer : slots.Timers) {
    if (timer.Owner.Get() == &control) timer.Timer.StopTimer();
  }
}

}  // namespace vexo::modAPI
