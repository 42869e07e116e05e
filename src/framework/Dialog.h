// A modeless dialog from the module's resources, whose messages go to a function.
#pragma once

#include "framework/Window.h"

namespace vexo {

class Dialog : Pinned {
 public:
  // The handler gets the messages that follow WM_INITDIALOG.
  Dialog(const wchar_t* resource, HWND parent, Window::Handler handler = {});
  ~Dialog();

  // Null when the dialog could not be made, and after something else destroyed it.
  HWND Handle() const { return mHandle; }
  Rect ClientArea() const;
  void Move(const Rect& position);

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  ModuleLock mLock;
  Window::Handler mHandler;
  HWND mHandle = nullptr;
};

}  // namespace vexo
