// A control of a window class of the system, such as "EDIT" or "BUTTON".
#pragma once

#include "framework/Handles.h"
#include "host/Control.h"

namespace vexo::host {

// Both the subclass procedure and the calls below work on one window handle, which this object
// owns.
class NativeControl : public Control {
 public:
  NativeControl(Form& form, const wchar_t* className, std::wstring_view name, const Rect& position,
                DWORD style);

  HWND Handle() const override { return mWindow.get(); }
  bool Enabled() const override { return IsWindowEnabled(Handle()); }
  void SetEnabled(bool enabled) override { EnableWindow(Handle(), enabled); }
  std::wstring Text() const;
  void SetText(const std::wstring& text);

 private:
  static LRESULT CALLBACK WatchFocus(HWND, UINT message, WPARAM, LPARAM, UINT_PTR, DWORD_PTR self);

  void Place(const Rect& position) override;
  // SW_SHOWNA shows the window without activating it, so a control that becomes visible takes the
  // activation from nobody.
  void Show(bool visible) override { ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE); }
  // Afterwards Handle() is null and Enabled() answers false.
  void Close() override { mWindow.reset(); }

  UniqueWindow mWindow;
};

}  // namespace vexo::host
