#include "framework/ole/ControlFocus.h"

#include "framework/WindowHelpers.h"
#include "framework/ole/ControlCore.h"

namespace vexo {

bool ControlFocus::CanTake() const { return mCore.InPlace.IsShown() && !mLosing; }

void ControlFocus::Take() {
  if (!UIActivate()) return;
  const HWND window = mCore.InPlace.ContainerWindow();
  const auto windowless = mCore.InPlace.WindowlessSite();
  const auto isWithin = [&] { return GetFocus() == window || IsOwnChild(GetFocus()); };
  if (mHasFocus && isWithin()) return;
  if (windowless && windowless->SetFocus(TRUE) == S_FALSE) return UIDeactivate();
  if (mUIActive && !isWithin()) SetFocus(window);
  // Not every container passes WM_SETFOCUS on, and none is sent to a window that has the focus already.
  if (mUIActive && isWithin()) Gain();
}

void ControlFocus::Arrived() {
  if (UIActivate()) Gain();
}

void ControlFocus::MovedTo(HWND next) {
  if (!IsOwnChild(next)) Lose();
}

bool ControlFocus::UIActivate() {
  if (!CanTake()) return false;
  if (std::exchange(mUIActive, true)) return true;
  const HRESULT result = mCore.InPlace.Site()->OnUIActivate();
  if (FAILED(result) && result != E_NOTIMPL) mUIActive = false;
  if (mUIActive) mCore.InPlace.SetActiveObject(true);
  return mUIActive;
}

void ControlFocus::UIDeactivate() {
  if (!std::exchange(mUIActive, false)) return;
  const auto site = mCore.InPlace.Site();
  const auto windowless = mCore.InPlace.WindowlessSite();
  const ScopedValue losing(mLosing, true);
  Lose();
  if (windowless && windowless->GetFocus() == S_OK) windowless->SetFocus(FALSE);
  mCore.InPlace.SetActiveObject(false);
  if (site) site->OnUIDeactivate(FALSE);
}

// Other controls of this module may share the window, so it must also lie on this one.
bool ControlFocus::IsOwnChild(HWND window) const {
  const HWND parent = mCore.InPlace.ContainerWindow();
  if (!window || !parent || GetAncestor(window, GA_PARENT) != parent) return false;
  if (reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)) != ModuleInstance())
    return false;
  if (modAPI::GetClassNameOf(window) == InPlaceObject::kWindowClass) return false;
  RECT place{};
  GetWindowRect(window, &place);
  const Rect area = mCore.InPlace.Area().Offset(modAPI::ToScreen(parent, {}));
  return parent == mCore.InPlace.OwnWindow() || !Rect::From(place).Grow(1, 1).Intersect(area).IsEmpty();
}

void ControlFocus::Gain() {
  if (std::exchange(mHasFocus, true)) return;
  if (const auto site = mCore.Object.SiteAs<IOleControlSite>()) site->OnFocus(TRUE);
  if (mHasFocus) mCore.Notify(&UserControlEvents::UserControl_GotFocus);
}

void ControlFocus::Lose() {
  if (!std::exchange(mHasFocus, false)) return;
  const auto held = mCore.Hold();
  const ScopedValue losing(mLosing, true);
  mCore.Notify(&UserControlEvents::UserControl_LostFocus);
  if (const auto site = mCore.Object.SiteAs<IOleControlSite>()) site->OnFocus(FALSE);
}

}  // namespace vexo
