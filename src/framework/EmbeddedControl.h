// The container's side of one ActiveX control: its site, its activation and its events. The window
// that it lies on passes on its paints. Derive from it to offer more: ambients, units, an extender.
#pragma once

#include "framework/Dispatcher.h"
#include "framework/EventSink.h"
#include "framework/Geometry.h"
#include "framework/LateBound.h"

namespace vexo {

class EmbeddedControl
    : public Implements<Dispatcher, IOleClientSite, IOleInPlaceSiteWindowless, IOleControlSite, IAdviseSink> {
 public:
  // The arguments are in the order of the event's parameters; those by reference can be changed.
  using EventHandler = std::function<void(DISPID event, std::span<VARIANT> arguments)>;

  // The control lies on `window`, windowless when that is allowed and it can. It is in run mode,
  // measures in pixels and, when windowless, is refused the focus.
  EmbeddedControl(HWND window, bool allowWindowless);

  // Gives the control its site and the defaults of a new one, and activates it. False when it refuses.
  bool Open(IUnknown* control, const Rect& position);
  // Must be called, for the control and its site hold each other until then.
  void Close();

  void OnEvent(EventHandler handler) { mHandler = std::move(handler); }
  IUnknown* Object() const { return mControl.Get(); }
  Rect Position() const { return mPosition; }
  void Move(const Rect& position);
  void Show(bool visible);
  // Activates the control again, windowless when that is now allowed and it can.
  void Reactivate(bool allowWindowless);

  // Null unless the control is active with a window of its own.
  HWND ControlWindow() const;
  // Draws a windowless control into a device context of the window.
  void Draw(HDC dc);
  // Offers a key message to the control before it is dispatched. True when it was used.
  bool TranslateKey(MSG& message);

  // IOleClientSite
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** result) override { return Lacking(result); }
  STDMETHODIMP GetContainer(IOleContainer** result) override { return Lacking(result); }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleInPlaceSiteEx
  STDMETHODIMP GetWindow(HWND* result) override;
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP CanInPlaceActivate() override { return IsRunMode() ? S_OK : S_FALSE; }
  STDMETHODIMP OnInPlaceActivate() override { return OnInPlaceActivateEx(nullptr, 0); }
  STDMETHODIMP OnInPlaceActivateEx(BOOL* noRedraw, DWORD flags) override;
  STDMETHODIMP RequestUIActivate() override { return mWindowless ? S_FALSE : S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                RECT* clip, OLEINPLACEFRAMEINFO* info) override;
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return OnInPlaceDeactivateEx(FALSE); }
  STDMETHODIMP OnInPlaceDeactivateEx(BOOL noRedraw) override;
  STDMETHODIMP DiscardUndoState() override { return S_OK; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP OnPosRectChange(const RECT* position) override;

  // IOleInPlaceSiteWindowless
  STDMETHODIMP CanWindowlessActivate() override { return mAllowWindowless ? S_OK : S_FALSE; }
  STDMETHODIMP GetCapture() override { return S_FALSE; }
  STDMETHODIMP SetCapture(BOOL) override { return S_FALSE; }
  STDMETHODIMP GetFocus() override { return S_FALSE; }
  STDMETHODIMP SetFocus(BOOL) override { return S_FALSE; }
  STDMETHODIMP GetDC(const RECT*, DWORD, HDC* result) override;
  STDMETHODIMP ReleaseDC(HDC dc) override;
  STDMETHODIMP InvalidateRect(const RECT* area, BOOL erase) override;
  STDMETHODIMP InvalidateRgn(HRGN, BOOL erase) override { return InvalidateRect(nullptr, erase); }
  STDMETHODIMP ScrollRect(INT, INT, const RECT*, const RECT*) override {
    return InvalidateRect(nullptr, TRUE);
  }
  STDMETHODIMP AdjustRect(RECT*) override { return S_OK; }
  STDMETHODIMP OnDefWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  // IOleControlSite
  STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
  STDMETHODIMP LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetExtendedControl(IDispatch** result) override { return Lacking(result); }
  STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
  STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
  STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

  // IAdviseSink
  STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override {}
  STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { InvalidateRect(nullptr, TRUE); }
  STDMETHODIMP_(void) OnRename(IMoniker*) override {}
  STDMETHODIMP_(void) OnSave() override {}
  STDMETHODIMP_(void) OnClose() override {}

 protected:
  // Gives the control its first state. False when it refuses.
  virtual bool Initialise(IUnknown* control);
  // In design mode the control is drawn but never activated.
  virtual bool IsRunMode() const { return true; }
  virtual std::optional<Variant> Ambient(DISPID property);

  bool IsWindowless() const { return mWindowless; }
  void* FindInterface(REFIID iid) override;

 private:
  template <class Interface>
  static HRESULT Lacking(Interface** result) {
    if (result) *result = nullptr;
    return E_NOTIMPL;
  }

  std::optional<Variant> Answer(DISPID id, bool assigns, std::span<VARIANT>) override;
  bool DoVerb(LONG verb);
  void SetExtent();
  void ConnectEvents();

  HWND mWindow;
  bool mAllowWindowless;
  bool mWindowless = false;
  bool mActive = false;
  Rect mPosition;
  ComPtr<IOleObject> mControl;
  std::unique_ptr<Connection> mEvents;
  EventHandler mHandler;
};

}  // namespace vexo
