#include "framework/EmbeddedControl.h"

#include "framework/ole/Units.h"

namespace vexo {
namespace {

class EventRelay : public Dispatcher {
 public:
  EventRelay(REFIID events, EmbeddedControl::EventHandler handler)
      : mEvents(events), mHandler(std::move(handler)) {}

 private:
  void* FindInterface(REFIID iid) override {
    return iid == mEvents ? Dispatch() : Dispatcher::FindInterface(iid);
  }
  std::optional<Variant> Answer(DISPID event, bool, std::span<VARIANT> arguments) override {
    mHandler(event, arguments);
    return Variant();
  }

  IID mEvents;
  EmbeddedControl::EventHandler mHandler;
};

// A frame that has no menu, tools or status bar to share.
class BareFrame : public Implements<ComObject, IOleInPlaceFrame> {
 public:
  explicit BareFrame(HWND window) : mWindow(window) {}

  STDMETHODIMP GetWindow(HWND* result) override {
    if (!result) return E_POINTER;
    *result = mWindow;
    return S_OK;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP RequestBorderSpace(const BORDERWIDTHS*) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetBorderSpace(const BORDERWIDTHS*) override { return S_OK; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return E_NOTIMPL; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

 private:
  void* FindInterface(REFIID iid) override {
    return Implements::FindInterface(
        iid == IID_IOleWindow || iid == IID_IOleInPlaceUIWindow ? IID_IOleInPlaceFrame : iid);
  }

  HWND mWindow;
};

}  // namespace

EmbeddedControl::EmbeddedControl(HWND window, bool allowWindowless)
    : mWindow(window), mAllowWindowless(allowWindowless) {}

bool EmbeddedControl::Open(IUnknown* object, const Rect& position) {
  const ComPtr<EmbeddedControl> held = this;
  const auto control = Query<IOleObject>(object);
  if (!control || mControl) return false;
  mControl = control;
  mPosition = position;
  bool opened = SUCCEEDED(control->SetClientSite(this)) && Initialise(object);
  if (opened) {
    SetExtent();
    ConnectEvents();
    if (const auto view = Query<IViewObject>(object)) view->SetAdvise(DVASPECT_CONTENT, 0, this);
    opened = !IsRunMode() || DoVerb(OLEIVERB_INPLACEACTIVATE);
    InvalidateRect(nullptr, TRUE);
  }
  if (!opened) Close();
  return opened;
}

void EmbeddedControl::Close() {
  const ComPtr<EmbeddedControl> held = this;
  const auto control = std::exchange(mControl, nullptr);
  if (!control) return;
  mEvents.reset();
  if (const auto view = Query<IViewObject>(control.Get())) view->SetAdvise(DVASPECT_CONTENT, 0, nullptr);
  control->Close(OLECLOSE_NOSAVE);
  control->SetClientSite(nullptr);
  InvalidateRect(nullptr, TRUE);
}

void EmbeddedControl::Move(const Rect& position) {
  if (position == mPosition) return;
  const ComPtr<EmbeddedControl> held = this;
  InvalidateRect(nullptr, TRUE);
  mPosition = position;
  InvalidateRect(nullptr, TRUE);
  // The exact pixels go first, so that the control never sees the new size at the old place.
  if (const auto inPlace = Query<IOleInPlaceObject>(Object()); inPlace && mActive) {
    const RECT native = position.Native();
    inPlace->SetObjectRects(&native, &native);
  }
  SetExtent();
}

void EmbeddedControl::Show(bool visible) {
  InvalidateRect(nullptr, TRUE);
  if (IsRunMode()) DoVerb(visible ? OLEIVERB_INPLACEACTIVATE : OLEIVERB_HIDE);
}

void EmbeddedControl::Reactivate(bool allowWindowless) {
  const ComPtr<EmbeddedControl> held = this;
  if (const auto inPlace = Query<IOleInPlaceObject>(Object())) inPlace->InPlaceDeactivate();
  mAllowWindowless = allowWindowless;
  if (IsRunMode()) DoVerb(OLEIVERB_INPLACEACTIVATE);
  InvalidateRect(nullptr, TRUE);
}

HWND EmbeddedControl::ControlWindow() const {
  HWND window = nullptr;
  const auto inPlace = mActive && !mWindowless ? Query<IOleInPlaceObject>(Object()) : nullptr;
  return inPlace && SUCCEEDED(inPlace->GetWindow(&window)) ? window : nullptr;
}

void EmbeddedControl::Draw(HDC dc) {
  const auto view = Query<IViewObject>(Object());
  if (!view || ControlWindow()) return;
  const ComPtr<EmbeddedControl> held = this;
  const RECTL bounds{mPosition.left, mPosition.top, mPosition.right, mPosition.bottom};
  view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
}

bool EmbeddedControl::TranslateKey(MSG& message) {
  const auto active = Query<IOleInPlaceActiveObject>(Object());
  return active && active->TranslateAccelerator(&message) == S_OK;
}

// A control that was used before it got its site is no longer new, and that is no refusal.
bool EmbeddedControl::Initialise(IUnknown* control) {
  if (const auto persist = Query<IPersistStreamInit>(control)) persist->InitNew();
  return true;
}

std::optional<Variant> EmbeddedControl::Ambient(DISPID property) {
  if (property == DISPID_AMBIENT_USERMODE) return IsRunMode();
  return std::nullopt;
}

void* EmbeddedControl::FindInterface(REFIID iid) {
  const bool inherited = iid == IID_IOleWindow || iid == IID_IOleInPlaceSite || iid == IID_IOleInPlaceSiteEx;
  return Implements::FindInterface(inherited ? IID_IOleInPlaceSiteWindowless : iid);
}

std::optional<Variant> EmbeddedControl::Answer(DISPID id, bool assigns, std::span<VARIANT>) {
  return assigns ? std::nullopt : Ambient(id);
}

bool EmbeddedControl::DoVerb(LONG verb) {
  const ComPtr<EmbeddedControl> held = this;
  const ComPtr<IOleObject> control = mControl;
  const RECT position = mPosition.Native();
  return control && SUCCEEDED(control->DoVerb(verb, nullptr, this, 0, mWindow, &position));
}

void EmbeddedControl::SetExtent() {
  SIZEL extent = PixelsToHimetric({mPosition.Width(), mPosition.Height()});
  if (const ComPtr<IOleObject> control = mControl) control->SetExtent(DVASPECT_CONTENT, &extent);
}

void EmbeddedControl::ConnectEvents() {
  const auto info = Query<IProvideClassInfo2>(Object());
  IID events;
  if (!info || FAILED(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events))) return;
  const auto sink =
      Make<EventRelay>(events, [link = WeakLink(this)](DISPID event, std::span<VARIANT> arguments) {
        const auto site = link.Lock();
        // A copy, for the handler may replace itself.
        if (const EventHandler handler = site ? site->mHandler : nullptr) handler(event, arguments);
      });
  mEvents = std::make_unique<Connection>(Object(), events, sink->Identity());
}

STDMETHODIMP EmbeddedControl::GetWindow(HWND* result) {
  if (!result) return E_POINTER;
  *result = mWindow;
  return S_OK;
}

STDMETHODIMP EmbeddedControl::OnInPlaceActivateEx(BOOL* noRedraw, DWORD flags) {
  if (noRedraw) *noRedraw = FALSE;
  mActive = true;
  mWindowless = flags & ACTIVATE_WINDOWLESS;
  return S_OK;
}

STDMETHODIMP EmbeddedControl::OnInPlaceDeactivateEx(BOOL) {
  mActive = mWindowless = false;
  return S_OK;
}

STDMETHODIMP EmbeddedControl::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                               RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info) {
  if (!frame || !document || !position || !clip || !info) return E_POINTER;
  const HWND topLevel = GetAncestor(mWindow, GA_ROOT);
  *frame = Make<BareFrame>(topLevel).Detach();
  *document = nullptr;
  *position = *clip = mPosition.Native();
  *info = {sizeof(*info), FALSE, topLevel, nullptr, 0};
  return S_OK;
}

STDMETHODIMP EmbeddedControl::OnPosRectChange(const RECT* position) {
  if (!position) return E_POINTER;
  Move(Rect::From(*position));
  return S_OK;
}

STDMETHODIMP EmbeddedControl::GetDC(const RECT*, DWORD, HDC* result) {
  if (!result) return E_POINTER;
  *result = ::GetDC(mWindow);
  return *result ? S_OK : E_FAIL;
}

STDMETHODIMP EmbeddedControl::ReleaseDC(HDC dc) { return ::ReleaseDC(mWindow, dc) ? S_OK : E_FAIL; }

STDMETHODIMP EmbeddedControl::InvalidateRect(const RECT* area, BOOL erase) {
  const RECT invalid = (area ? mPosition.Intersect(Rect::From(*area)) : mPosition).Native();
  if (mWindow) ::InvalidateRect(mWindow, &invalid, erase);  // null would mean every window
  return S_OK;
}

STDMETHODIMP EmbeddedControl::OnDefWindowMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                                 LRESULT* result) {
  if (!result) return E_POINTER;
  *result = DefWindowProcW(mWindow, message, wParam, lParam);
  return S_OK;
}

}  // namespace vexo
