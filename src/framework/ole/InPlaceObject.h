// A control on its container's window: windowless where the site allows it, else in a child window.
#pragma once

#include "framework/Window.h"
#include "framework/ole/Facet.h"

namespace vexo {

class InPlaceObject final : public Facet<IOleInPlaceObjectWindowless, IOleInPlaceActiveObject> {
 public:
  static constexpr wchar_t kWindowClass[] = L"VexoControlWindow";

  InPlaceObject(ControlCore& core, ComObject& whole);
  void* FindInterface(REFIID iid);

  // `proposed` is the position to take when the site gives none.
  HRESULT Activate(const RECT* proposed);
  void Hide();
  void Resize(SIZEL pixels);
  // A designer never activates a control, which lies on its window wherever it is drawn.
  void NoteDrawnAt(Point corner);

  bool IsActive() const { return mSite.Get() != nullptr; }
  bool IsShown() const { return mShown; }
  // Hidden by the container, until it is shown again.
  bool IsHidden() const { return mHidden; }
  ComPtr<IOleInPlaceSite> Site() const { return mSite; }
  // Null unless the control is active without a window.
  ComPtr<IOleInPlaceSiteWindowless> WindowlessSite() const { return mWindowlessSite; }

  // The container's own window, which is known before activation too.
  HWND SiteWindow() const;
  HWND OwnWindow() const { return mWindow ? mWindow->Handle() : nullptr; }
  HWND ContainerWindow() const;
  // Where the control lies on SiteWindow(), and on ContainerWindow().
  Rect Position() const { return mPosition; }
  Rect Area() const;

  // Tells the container's frame whether this is the object that gets its keys.
  void SetActiveObject(bool active);

  // IOleInPlaceObjectWindowless
  STDMETHODIMP GetWindow(HWND* window) override;
  STDMETHODIMP InPlaceDeactivate() override;
  STDMETHODIMP UIDeactivate() override;
  STDMETHODIMP SetObjectRects(const RECT* position, const RECT* clip) override;
  STDMETHODIMP OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }
  STDMETHODIMP GetDropTarget(IDropTarget** target) override { return Answer(target, nullptr, E_NOTIMPL); }

  // IOleInPlaceActiveObject
  STDMETHODIMP TranslateAccelerator(MSG* message) override;
  STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
  STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

 private:
  HRESULT Enter(const RECT* proposed);
  HRESULT Settle(IOleInPlaceSite& site, const RECT* proposed);
  bool MakeWindow();
  void Show();
  void Leave(bool destroyWindow);
  void Move(const Rect& position);
  // Shows only the part of the window within the container's clip.
  void ClipWindow();
  // Of the own window, on the site's window.
  Rect WindowPlace() const;
  void FollowWindow();

  // The messages of both modes, and those that only a window gets. Nothing for one that is not used.
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> OnOwnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool OnKey(UINT message, WPARAM key);

  ComPtr<IOleInPlaceSite> mSite;
  ComPtr<IOleInPlaceSiteWindowless> mWindowlessSite;
  ComPtr<IOleInPlaceFrame> mFrame;
  ComPtr<IOleInPlaceUIWindow> mDocument;
  HWND mSiteWindow = nullptr;
  std::unique_ptr<Window> mWindow;
  Rect mPosition;
  // Where the container shows the control, on SiteWindow(); none while it shows the whole control.
  std::optional<Rect> mClip;
  bool mInDesigner = false;
  bool mShown = false;
  bool mHidden = false;
  bool mLeaving = false;
  // The control is moving its own window, which must not come back as the container's move.
  bool mPlacing = false;
};

}  // namespace vexo
