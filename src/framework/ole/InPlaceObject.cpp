#include "framework/ole/InPlaceObject.h"

#include "framework/ole/ControlCore.h"
#include "framework/ole/Units.h"

namespace vexo {

InPlaceObject::InPlaceObject(ControlCore& core, ComObject& whole) : Facet(core, whole) {
  const SIZEL size = HimetricToPixels(core.Object.Extent());
  mPosition = Rect::At({}, size.cx, size.cy);
}

void* InPlaceObject::FindInterface(REFIID iid) {
  const bool isBase = iid == IID_IOleWindow || iid == IID_IOleInPlaceObject;
  return Facet::FindInterface(isBase ? IID_IOleInPlaceObjectWindowless : iid);
}

HWND InPlaceObject::SiteWindow() const {
  if (IsActive()) return mSiteWindow;
  const auto site = mCore.Object.SiteAs<IOleInPlaceSite>();
  HWND window = nullptr;
  return site && SUCCEEDED(site->GetWindow(&window)) ? window : nullptr;
}

HWND InPlaceObject::ContainerWindow() const {
  if (!IsActive()) return mInDesigner && !mCore.Object.IsClosed() ? SiteWindow() : nullptr;
  return mWindowlessSite ? mSiteWindow : OwnWindow();
}

Rect InPlaceObject::Area() const {
  return OwnWindow() ? Rect::At({}, mPosition.Width(), mPosition.Height()) : mPosition;
}

STDMETHODIMP InPlaceObject::GetWindow(HWND* window) {
  return Answer(window, OwnWindow(), OwnWindow() ? S_OK : E_FAIL);
}

HRESULT InPlaceObject::Activate(const RECT* proposed) {
  if (mLeaving) return OLEOBJ_S_CANNOT_DOVERB_NOW;
  const HRESULT result = IsActive() ? S_OK : Enter(proposed);
  if (result == S_OK) Show();
  return result;
}

HRESULT InPlaceObject::Enter(const RECT* proposed) {
  const auto windowless = mCore.Object.SiteAs<IOleInPlaceSiteWindowless>();
  const ComPtr<IOleInPlaceSite> site = windowless ? windowless.Get() : mCore.Object.SiteAs<IOleInPlaceSite>();
  if (!site) return E_NOINTERFACE;
  if (site->CanInPlaceActivate() != S_OK) return OLEOBJ_S_CANNOT_DOVERB_NOW;
  const bool withoutWindow =
      windowless && !mCore.Class.AlwaysWindowed && windowless->CanWindowlessActivate() == S_OK;

  BOOL noRedraw = FALSE;
  HRESULT result = withoutWindow ? windowless->OnInPlaceActivateEx(&noRedraw, ACTIVATE_WINDOWLESS)
                                 : site->OnInPlaceActivate();
  if (FAILED(result)) return result;
  if (mCore.Object.IsClosed()) return OLEOBJ_S_CANNOT_DOVERB_NOW;
  mWindow.reset();
  mInDesigner = false;
  mSite = site;
  mWindowlessSite = withoutWindow ? windowless : nullptr;
  result = Settle(*site.Get(), proposed);
  if (FAILED(result)) Leave(true);
  return result;
}

HRESULT InPlaceObject::Settle(IOleInPlaceSite& site, const RECT* proposed) {
  if (FAILED(site.GetWindow(&mSiteWindow))) mSiteWindow = nullptr;
  RECT position = proposed ? *proposed : mPosition.Native();
  RECT clip{};
  OLEINPLACEFRAMEINFO frameInfo{};
  frameInfo.cb = sizeof frameInfo;
  site.GetWindowContext(&mFrame, &mDocument, &position, &clip, &frameInfo);
  if (!IsActive() || (!mWindowlessSite && !MakeWindow())) return E_FAIL;
  return SetObjectRects(&position, IsRectEmpty(&clip) ? nullptr : &clip);
}

bool InPlaceObject::MakeWindow() {
  if (!IsWindow(mSiteWindow)) return false;
  mWindow = std::make_unique<Window>(
      Window::Style{kWindowClass, WS_CHILD | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS}, mSiteWindow,
      mPosition, std::bind_front(&InPlaceObject::OnOwnWindowMessage, this));
  return OwnWindow() != nullptr;
}

void InPlaceObject::Show() {
  if (!IsActive() || std::exchange(mShown, true)) return;
  mHidden = false;
  mCore.Notify(&UserControlEvents::UserControl_Show);
  if (!mShown) return;
  if (OwnWindow()) ShowWindow(OwnWindow(), SW_SHOWNA);
  mCore.View.ForgetAskedPaint();
  mCore.View.Invalidate();
  if (const auto site = mCore.Object.ClientSite()) site->ShowObject();
}

void InPlaceObject::Hide() {
  mHidden = !mLeaving;
  if (!std::exchange(mShown, false)) return;
  mCore.Focus.UIDeactivate();
  mCore.Notify(&UserControlEvents::UserControl_Hide);
  mCore.Pointer.Reset();
  mCore.View.Invalidate();
  if (OwnWindow()) ShowWindow(OwnWindow(), SW_HIDE);
  // Nothing paints a hidden control.
  mCore.View.ForgetAskedPaint();
  mCore.View.FreeCanvas();
}

STDMETHODIMP InPlaceObject::InPlaceDeactivate() {
  return mCore.Do([&] { Leave(true); });
}

void InPlaceObject::Leave(bool destroyWindow) {
  if (mLeaving) return;
  const auto site = mSite;
  {
    const ScopedValue leaving(mLeaving, true);
    if (site) {
      Hide();
      mCore.Notify(&UserControlEvents::UserControl_Deactivate);
    }
    mSite.Reset();
    mWindowlessSite.Reset();
    mFrame.Reset();
    mDocument.Reset();
    if (destroyWindow) mWindow.reset();
    mCore.View.ForgetAskedPaint();
    mCore.View.FreeCanvas();
  }
  if (site) site->OnInPlaceDeactivate();
}

STDMETHODIMP InPlaceObject::UIDeactivate() {
  return mCore.Do([&] { mCore.Focus.UIDeactivate(); });
}

void InPlaceObject::SetActiveObject(bool active) {
  const ComPtr<IOleInPlaceUIWindow> windows[] = {mFrame, mDocument};
  for (const auto& window : windows) {
    if (!window) continue;
    window->SetActiveObject(active ? this : nullptr, nullptr);
    if (active) window->SetBorderSpace(nullptr);
  }
}

STDMETHODIMP InPlaceObject::SetObjectRects(const RECT* position, const RECT* clip) {
  if (!position) return E_POINTER;
  return mCore.Do([&] {
    const Rect given = Limited(*position);
    const Rect place = Rect::At(given.TopLeft(), std::max(given.Width(), 0), std::max(given.Height(), 0));
    // A clip that hides nothing says nothing of the rest of the container.
    mClip = clip && place.Intersect(Limited(*clip)) != place ? std::optional(Limited(*clip)) : std::nullopt;
    // A paint asked for where the container showed none of the control may never have come.
    mCore.View.ForgetAskedPaint();
    Move(place);
    ClipWindow();
  });
}

void InPlaceObject::Resize(SIZEL pixels) { Move(Rect::At(mPosition.TopLeft(), pixels.cx, pixels.cy)); }

void InPlaceObject::NoteDrawnAt(Point corner) {
  if (IsActive()) return;
  mInDesigner = !OwnWindow() && mCore.Control.Site().AmbientDesignMode();
  if (mInDesigner) mPosition = Rect::At(corner, mPosition.Width(), mPosition.Height());
}

void InPlaceObject::Move(const Rect& position) {
  if (position == mPosition) return;
  const bool resized = position.Width() != mPosition.Width() || position.Height() != mPosition.Height();
  mCore.View.ForgetAskedPaint();
  if (mWindowlessSite) mCore.View.Invalidate();
  mPosition = position;
  if (OwnWindow() && WindowPlace() != position) {
    const ScopedValue placing(mPlacing, true);
    SetWindowPos(OwnWindow(), nullptr, position.left, position.top, position.Width(), position.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (resized && mCore.Persistence.IsInitialised()) mCore.Notify(&UserControlEvents::UserControl_Resize);
  mCore.View.Invalidate();
}

Rect InPlaceObject::WindowPlace() const {
  RECT place{};
  GetWindowRect(OwnWindow(), &place);
  MapWindowPoints(HWND_DESKTOP, mSiteWindow, reinterpret_cast<POINT*>(&place), 2);
  return Rect::From(place);
}

// Where the window now lies is the new place, as if the container had said so. Its clip lies on the
// container, and still hides what it hid there.
void InPlaceObject::FollowWindow() {
  if (!OwnWindow()) return;
  const Rect place = WindowPlace();
  if (place == mPosition) return;
  Move(place);
  ClipWindow();
}

void InPlaceObject::ClipWindow() {
  if (!OwnWindow()) return;
  const Rect visible = mPosition.Intersect(mClip.value_or(mPosition));
  const RECT inWindow = visible.Offset(-mPosition.left, -mPosition.top).Native();
  RECT old;
  if (visible != mPosition) {
    SetWindowRgn(OwnWindow(), CreateRectRgnIndirect(&inWindow), TRUE);  // the window owns the region
  } else if (GetWindowRgnBox(OwnWindow(), &old) != ERROR) {
    SetWindowRgn(OwnWindow(), nullptr, TRUE);
  }
}

}  // namespace vexo
