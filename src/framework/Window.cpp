#include "framework/Window.h"

#include <mutex>

#include "framework/Error.h"

namespace vexo {
namespace {

// Classes belong to the process: no thread may unregister one that another is about to use.
std::recursive_mutex classMutex;

}  // namespace

Window::Window(const Style& style, HWND parent, const Rect& position, Handler handler)
    : mClassName(style.ClassName), mHandler(std::make_shared<Handler>(std::move(handler))) {
  WNDCLASSW windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.hInstance = ModuleInstance();
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = mClassName;
  const std::scoped_lock lock(classMutex);
  RegisterClassW(&windowClass);  // fails harmlessly while another window keeps it
  CreateWindowExW(style.Extended, mClassName, L"", style.Basic, position.left, position.top, position.Width(),
                  position.Height(), parent, nullptr, ModuleInstance(), this);
}

Window::~Window() {
  if (mHandle) {
    SetWindowLongPtrW(mHandle, 0, 0);
    DestroyWindow(mHandle);
  }
  const std::scoped_lock lock(classMutex);
  UnregisterClassW(mClassName, ModuleInstance());
}

LRESULT CALLBACK Window::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, 0));
  if (message == WM_NCCREATE) {
    self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(self));
    self->mHandle = window;
  }
  std::optional<LRESULT> result;
  if (self) {
    if (message == WM_NCDESTROY) self->mHandle = nullptr;
    const auto handler = self->mHandler;
    Quietly([&] { result = (*handler)(window, message, wParam, lParam); });
  }
  return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vexo
