#include "framework/ControlSite.h"

#include "framework/WindowHelpers.h"
#include "framework/ole/ControlCore.h"
#include "framework/ole/Units.h"

namespace vexo {

HWND ControlSite::ContainerWindow() const { return mCore.InPlace.ContainerWindow(); }

HWND ControlSite::GetTopLevelWindow() {
  HWND window = mCore.InPlace.SiteWindow();
  while (window && (modAPI::GetWindowStyle(window) & WS_CHILD)) window = GetParent(window);
  if (window) mCachedTopLevelHwnd = window;
  return mCachedTopLevelHwnd;
}

Point ControlSite::Origin() const { return mCore.InPlace.Area().TopLeft(); }

Rect ControlSite::Extent() const {
  const Rect position = mCore.InPlace.Position();
  return Rect::At({}, position.Width(), position.Height());
}

Point ControlSite::OriginInContainer() const { return mCore.InPlace.Position().TopLeft(); }

bool ControlSite::IsClosed() const { return mCore.Object.IsClosed(); }

void ControlSite::Invalidate() { mCore.View.Invalidate(); }

void ControlSite::InvalidateParent() {
  if (!mCore.InPlace.IsActive()) return Invalidate();
  RedrawWindow(mCore.InPlace.SiteWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ControlSite::PropertyChanged(DISPID property) {
  mCore.Persistence.MarkDirty();
  mCore.Connections.PropertyChanged(property);
}

void ControlSite::RequestFocus() {
  const auto held = mCore.Hold();
  if (!AmbientDesignMode()) mCore.Focus.Take();
}

void ControlSite::ChildLostFocus(HWND next) {
  // The container's window holds the focus for windowless controls, and tells when another one gets it.
  if (next != ContainerWindow()) mCore.Focus.MovedTo(next);
}

void ControlSite::SetAccessKeys(std::wstring_view keys) { mCore.Object.SetAccessKeys(keys); }

void ControlSite::SetMousePointer(int pointer) { mCore.Pointer.Set(pointer); }

bool ControlSite::KeepMousePointer(WPARAM wParam, LPARAM lParam) {
  return mCore.Pointer.Keep(wParam, lParam);
}

float ControlSite::ConvertScaleX(float value, ScaleMode from, ScaleMode to) const {
  return ConvertScale(mCore.Object.SiteAs<IOleControlSite>().Get(), Axis::Horizontal, value, from, to);
}

float ControlSite::ConvertScaleY(float value, ScaleMode from, ScaleMode to) const {
  return ConvertScale(mCore.Object.SiteAs<IOleControlSite>().Get(), Axis::Vertical, value, from, to);
}

std::optional<Variant> ControlSite::Ambient(DISPID property) const {
  const auto ambients = mCore.Object.SiteAs<IDispatch>();
  DISPPARAMS none{};
  Variant value;
  if (!ambients ||
      FAILED(ambients->Invoke(property, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value,
                              nullptr, nullptr)) ||
      value.IsEmpty()) {
    return std::nullopt;
  }
  return value;
}

std::wstring ControlSite::GetDisplayName() const {
  return Ambient(DISPID_AMBIENT_DISPLAYNAME).value_or(L"").AsText().value_or(L"");
}

bool ControlSite::AmbientDesignMode() const {
  if (!mCore.Object.ClientSite()) return false;
  return !Ambient(DISPID_AMBIENT_USERMODE).value_or(false).AsBool().value_or(false);
}

LateBound ControlSite::Extender() const {
  const auto site = mCore.Object.SiteAs<IOleControlSite>();
  ComPtr<IDispatch> extender;
  if (site && FAILED(site->GetExtendedControl(&extender))) extender.Detach();
  return LateBound(extender.Get());
}

bool ControlSite::GetExtenderVisible() const {
  const bool shown = !mCore.InPlace.IsHidden();
  return Extender().GetBool(L"Visible").value_or(shown);
}

LateBound ControlSite::Parent() const { return Extender().GetChild(L"Parent"); }

std::vector<LateBound> ControlSite::ContainerControls() const {
  const LateBound collection = Parent().GetChild(L"Controls");
  std::vector<LateBound> controls;
  for (int i = 0, count = collection.GetInt(L"Count").value_or(0); i < count; ++i) {
    LateBound control = collection.GetChild(DISPID_VALUE, {i});
    if (!control) control = collection.GetChild(L"Item", {i});
    if (control) controls.push_back(std::move(control));
  }
  return controls;
}

void ControlSite::RaiseEvent(DISPID event, std::span<const VARIANT> arguments) {
  mCore.Connections.RaiseEvent(event, arguments);
}

}  // namespace vexo
