// A top-level window with controls on it: a small OLE container. Late-bound it is their Parent, and
// can serve as a drop-down object. It belongs to the thread that made it.
#pragma once

#include "framework/Handles.h"
#include "framework/Window.h"
#include "host/ActiveXControl.h"
#include "host/NativeControl.h"
#include "host/Screenshot.h"

namespace vexo::host {

enum class Units { Pixels, Twips };
enum class Border { None, Fixed, Sizable };

struct FormOptions {
  std::wstring Title = L"Form";
  // The client area, on the screen.
  Rect Position = Rect::At({100, 100}, 480, 400);
  Border Frame = Border::Fixed;
  // The controls lie on a child window that fills the form.
  bool OnPanel = false;
  bool DesignMode = false;
  Units Scale = Units::Pixels;
  // Many containers never ask a windowless control whether the mouse is over it, nor tell it so.
  bool AsksHitTest = true;
  // Otherwise a control's property pages are left to the system's frame.
  bool HasPropertyFrame = true;
  OLE_COLOR BackColor = 0x80000000 | COLOR_BTNFACE;
  std::wstring FontName = L"Tahoma";
  float FontSize = 8.25f;
};

class Form : public ScriptObject {
 public:
  // It starts hidden, and ends with Close, with its window or with its last reference.
  explicit Form(FormOptions options = {});

  const FormOptions& Options() const { return mOptions; }
  // Null once the form is closed.
  HWND Handle() const { return mWindow ? mWindow->Handle() : nullptr; }
  // The window that the controls lie on: the panel, or else the form.
  HWND Surface() const { return mPanel ? mPanel->Handle() : Handle(); }
  Rect ClientArea() const;
  float UnitsPerPixel() const;
  IFontDisp* Font() const { return mFont.Get(); }

  // Shows the form in the foreground.
  void Show();
  // Returns when the form is hidden or closed.
  void ShowModal(HWND owner);
  void Close();

  // Later controls lie above earlier ones and follow them in the Tab order; native ones lie above
  // all others. These throw a RunTimeError when the control cannot be made or refuses its site.
  ComPtr<ActiveXControl> Add(const wchar_t* progId, const ControlOptions& options);
  ComPtr<ActiveXControl> Add(REFCLSID clsid, const ControlOptions& options);
  ComPtr<ActiveXControl> Add(IUnknown* control, const ControlOptions& options);
  ComPtr<NativeControl> AddNative(const wchar_t* className, std::wstring_view name, const Rect& position,
                                  DWORD style = 0);
  std::vector<ComPtr<Control>> Controls() const { return mControls; }
  // The control that has the focus, or gets it back with the form. None until one is given it.
  ComPtr<Control> ActiveControl() const { return mActive.Lock(); }

  // Asks for a paint of everything, and paints at once what has been asked for.
  void Invalidate();
  void Update();
  Screenshot Capture() const { return Screenshot::OfWindow(Surface(), ClientArea()); }
  int Paints() const { return mPaints; }

  // Sees the messages that reach the surface's own procedure, below any subclass, before the form does.
  void OnMessage(Window::Handler handler) { mHandler = std::move(handler); }
  // How many of a kind have come that far.
  int Received(UINT message) const;

  // For the message loop: true when the form of the message's window has used the key.
  static bool TranslateKey(MSG& message);

 private:
  friend class Control;
  friend class FormSite;
  friend class NativeControl;

  // Posted, to look at the focus once it has come to rest.
  static constexpr UINT kCheckFocus = WM_USER;

  // Kept from paint to paint: making it costs more than a page of items, and so does putting it in a
  // device context.
  struct Buffer {
    UniqueBitmap Bitmap;
    UniqueDC DC;  // holds the bitmap
    Rect Area;
  };

  void FinalRelease() override { Close(); }
  void CreateWindows();
  void AddMembers();
  void Forget(Control& control);
  void CloseControls();
  void ArrangeAligned();
  void RaiseWindows();
  std::vector<ComPtr<FormSite>> VisibleSites() const;

  std::optional<LRESULT> FrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> SurfaceMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  ComPtr<FormSite> MouseTarget(Point point) const;
  void Paint(HWND window);
  void PaintThrough(HDC dc, HDC buffer, const Rect& invalid);

  static ComPtr<FormSite> SiteOf(Control* control);
  void SetActive(Control* control);
  void GiveFocus(Control& control);
  void DropFocus(Control& control);
  void RestoreFocus();
  void FollowFocus(HWND focus);
  void TabToNext(bool backwards);

  FormOptions mOptions;
  ComPtr<IFontDisp> mFont;
  std::unique_ptr<Window> mWindow;
  std::unique_ptr<Window> mPanel;
  std::vector<ComPtr<Control>> mControls;
  WeakLink<Control> mActive;
  // The windowless controls that have been told that they have the focus, and that hold the mouse.
  WeakLink<FormSite> mFocused;
  WeakLink<FormSite> mCapturing;
  Window::Handler mHandler;
  std::map<UINT, int> mReceived;
  int mPaints = 0;
  Buffer mBuffer;
};

}  // namespace vexo::host
