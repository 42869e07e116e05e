/*
 * Puts a plain Windows control on a form as a child of its surface. The constructor makes the
 * window and subclasses it, and from then on WatchFocus tells the form when that window gets the
 * focus, so that the form's active control follows.
 */
#include "host/NativeControl.h"

#include "framework/Error.h"
#include "framework/Text.h"
#include "framework/WindowHelpers.h"
#include "host/Form.h"

namespace vexo::host {

NativeControl::NativeControl(Form& form, const wchar_t* className, std::wstring_view name,
                             const Rect& position, DWORD style)
    : Control(form, name, position),
      mWindow(CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                              position.left, position.top, position.Width(), position.Height(),
                              form.Surface(), nullptr, ModuleInstance(), nullptr)) {
  // Thrown before Form::AddNative lists the control, so a failure leaves no entry behind.
  if (!mWindow) throw RunTimeError(className, errCannotCreate);
  SetWindowSubclass(Handle(), WatchFocus, 0, reinterpret_cast<DWORD_PTR>(this));
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  // A label takes no input, so Tab passes over it.
  SetTabStop(!EqualIgnoringCase(className, WC_STATICW));
  AddProperty(
      L"Text", [this] { return Text(); }, [this](const Variant& value) { SetText(value.ToText()); });
}

std::wstring NativeControl::Text() const { return modAPI::GetWindowTextUni(Handle()); }

void NativeControl::SetText(const std::wstring& text) { modAPI::SetWindowTextUni(Handle(), text); }

void NativeControl::Place(const Rect& position) {
  MoveWindow(Handle(), position.left, position.top, position.Width(), position.Height(), TRUE);
}

// The form hears nothing when the focus passes from one child window to another.
LRESULT CALLBACK NativeControl::WatchFocus(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR id, DWORD_PTR self) {
  // A subclass has to be removed before its window is gone. The message still goes on to the next
  // procedure below.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, WatchFocus, id);
  if (message == WM_SETFOCUS) {
    if (const auto form = reinterpret_cast<NativeControl*>(self)->Parent()) {
      Quietly([&] { form->FollowFocus(window); });
    }
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace vexo::host
