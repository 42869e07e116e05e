// A form's focus. Windows knows only which window has it; the form knows which control.

#include "host/FormSite.h"

namespace vexo::host {
namespace {

bool Encloses(HWND outer, HWND window) { return outer && (window == outer || IsChild(outer, window)); }

}  // namespace

void Form::SetActive(Control* control) {
  // mActive changes before the old control is told, so whatever UIDeactivate calls back sees the
  // new state.
  const auto previous = std::exchange(mActive, control).Lock();
  if (const auto site = previous.Get() == control ? nullptr : SiteOf(previous.Get())) site->UIDeactivate();
}

void Form::GiveFocus(Control& control) {
  const ComPtr<Form> held = this;
  const ComPtr<Control> heldControl = &control;
  // This comes before SetFocus, for the surface answers WM_SETFOCUS with RestoreFocus, which reads
  // mActive. The FollowFocus below is needed when the window had the focus already and no message
  // comes.
  SetActive(&control);
  SetFocus(control.Handle() ? control.Handle() : Surface());
  FollowFocus(GetFocus());
}

void Form::DropFocus(Control& control) {
  if (mActive.Get() != &control) return;
  SetActive(nullptr);
  if (Encloses(Surface(), GetFocus())) SetFocus(Surface());
  FollowFocus(GetFocus());
}

void Form::RestoreFocus() {
  const auto active = mActive.Lock();
  if (active && active->Handle()) {
    if (active->CanFocus()) return GiveFocus(*active.Get());
    SetActive(nullptr);
  }
  FollowFocus(GetFocus());
}

// A child window that is no control, such as an in-place editor, leaves the active control as it is.
void Form::FollowFocus(HWND focus) {
  for (const auto& control : Controls()) {
    if (Encloses(control->Handle(), focus)) SetActive(control.Get());
  }
  auto site = Encloses(Surface(), focus) ? SiteOf(mActive.Get()) : nullptr;
  if (site && !site->IsWindowless()) site = nullptr;
  const auto previous = std::exchange(mFocused, site.Get()).Lock();
  if (previous == site) return;
  if (previous) previous->Send(WM_KILLFOCUS, reinterpret_cast<WPARAM>(focus), 0);
  // The control that lost the focus may have moved it on while handling WM_KILLFOCUS; then this
  // one must not be told that it has it.
  if (site && mFocused.Get() == site.Get()) site->Send(WM_SETFOCUS, 0, 0);
}

void Form::TabToNext(bool backwards) {
  auto order = Controls();
  if (backwards) std::ranges::reverse(order);
  const auto active = std::ranges::find(order, mActive.Get(), &ComPtr<Control>::Get);
  // The active control is turned to the end: with A, B, C and B active the search runs C, A, B,
  // and backwards A, C, B. Without an active control it starts at the front of the order.
  if (active != order.end()) std::ranges::rotate(order, active + 1);
  const auto next = std::ranges::find_if(order, [](const auto& control) { return control->IsTabStop(); });
  if (next != order.end() && next->Get() != mActive.Get()) GiveFocus(*next->Get());
}

}  // namespace vexo::host
