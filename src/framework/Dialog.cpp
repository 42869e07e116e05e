#include "framework/Dialog.h"

#include "framework/Error.h"
#include "framework/WindowHelpers.h"

namespace vexo {

Dialog::Dialog(const wchar_t* resource, HWND parent, Window::Handler handler) : mHandler(std::move(handler)) {
  mHandle = CreateDialogParamW(ModuleInstance(), resource, parent, DialogProc, 0);
  if (mHandle) SetWindowLongPtrW(mHandle, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
}

Dialog::~Dialog() {
  if (!mHandle) return;
  SetWindowLongPtrW(mHandle, DWLP_USER, 0);
  DestroyWindow(mHandle);
}

Rect Dialog::ClientArea() const { return modAPI::ClientRectOf(mHandle); }

void Dialog::Move(const Rect& position) {
  MoveWindow(mHandle, position.left, position.top, position.Width(), position.Height(), TRUE);
}

INT_PTR CALLBACK Dialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
  if (!self) return FALSE;
  if (message == WM_NCDESTROY) self->mHandle = nullptr;
  std::optional<LRESULT> result;
  Quietly([&] {
    // A copy, for the handler may destroy the Dialog.
    if (const Window::Handler handler = self->mHandler) result = handler(window, message, wParam, lParam);
  });
  if (result) SetWindowLongPtrW(window, DWLP_MSGRESULT, *result);
  return result.has_value();
}

}  // namespace vexo
