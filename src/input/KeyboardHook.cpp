// Every key of the thread is offered to the selected item, then as a shortcut, then to one control.
#include "framework/Error.h"
#include "framework/WindowHelpers.h"
#include "input/DropDowns.h"
#include "input/Editor.h"
#include "input/Focus.h"
#include "input/HostedControls.h"
#include "input/Keyboard.h"
#include "input/Menus.h"
#include "input/ModuleState.h"
#include "input/Selection.h"
#include "input/Slots.h"
#include "items/ItemActions.h"
#include "items/Shortcuts.h"
#include "items/VexoItems.h"
#include "render/Appearance.h"

namespace vexo::modAPI {
namespace {

constexpr std::pair<int, PanelKind> kLockKeys[] = {
    {VK_CAPITAL, pkCaps}, {VK_INSERT, pkIns}, {VK_NUMLOCK, pkNum}, {VK_SCROLL, pkScrl}};

// A key that failed half-way has still had its effect.
template <class Offer>
bool IsUsedBy(Offer&& offer) {
  bool used = true;
  Quietly([&] { used = offer(); });
  return used;
}

void NotifyLockKey(int keyCode) {
  for (const auto& [key, panel] : kLockKeys) {
    if (key != keyCode) continue;
    for (const HWND container : Containers()) NotifyControls(container, panel);
  }
}

void ActivateItem(Control& control, VexoItem& item) {
  if (item.Traits().HasValue) control.focus.TakeFocus();
  if (item.IsInControl() && !ActivateByAccessKey(item) && item.IsInControl()) {
    const auto byShortcut = control.selection.ClickByShortcut();
    control.selection.ItemClick(item);
  }
}

bool ProcessShortcut(Control& control, const std::wstring& text) {
  if (control.site.IsClosed() || control.IsDesignMode() || !control.appearance.Enabled) return false;
  const ComPtr<VexoItem> item = control.items.FindByShortcut(text);
  const auto quiet = control.selection.SuppressClick();
  if (!item) {
    const ComPtr<VexoItem> current = control.items.At(control.selection.CaretIndex());
    return control.focus.HasFocus() && current && HandleDropDownKey(*current.Get(), text);
  }
  control.hosted.ForgetActiveControl();
  if (item->Traits().HasDropMenu) {
    control.menus.OpenByShortcut(*item.Get());
  } else {
    ActivateItem(control, *item.Get());
    control.editor.CatchUp();
  }
  return true;
}

ComPtr<Control> FocusControlOn(HWND foreground) {
  const ComPtr<Control> control = GetFocusControl();
  return control && control->site.GetTopLevelWindow() == foreground ? control : nullptr;
}

bool OfferToSelectedItem(const std::wstring& text, HWND foreground) {
  const ComPtr<Control> control = FocusControlOn(foreground);
  if (!control || !control->appearance.Enabled) return false;
  // The slot still names a control that has lost the focus, and F4 is then for whoever has it.
  if (!control->focus.HasFocus() && !control->dropDowns.DropDownOpen()) return false;
  const ComPtr<VexoItem> item = control->selection.SelectedItem();
  return item && IsUsedBy([&] { return HandleDropDownKey(*item.Get(), text); });
}

bool OfferAsShortcut(const std::wstring& text, HWND foreground) {
  bool used = false;
  for (const HWND container : Containers()) {
    if (!IsWithin(container, foreground)) continue;
    for (const auto& control : ControlsOn(container)) {
      used |= IsUsedBy([&] { return ProcessShortcut(*control.Get(), text); });
    }
  }
  return used;
}

bool OfferAsPlainKey(int keyCode, int shift, HWND foreground) {
  ComPtr<Control> control = GetDropDownControl();
  if (!control) control = GetMenuControl();
  if (!control) control = FocusControlOn(foreground);
  return control && IsUsedBy([&] { return HandleKey(*control.Get(), keyCode, shift); });
}

bool OfferKey(int keyCode) {
  if (Module().InMenuLoop || IsOneOf(keyCode, VK_SHIFT, VK_CONTROL, VK_MENU)) return false;
  const int shift = HeldShiftKeys();
  const HWND foreground = GetForegroundWindow();
  NotifyLockKey(keyCode);
  const std::wstring text = ShortcutTextOfKey(keyCode, shift);
  if (!text.empty() && (OfferToSelectedItem(text, foreground) || OfferAsShortcut(text, foreground)))
    return true;
  return OfferAsPlainKey(keyCode, shift, foreground);
}

}  // namespace

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM key, LPARAM flags) {
  const ModuleLock lock;
  const bool keyDown = flags > 0;  // the sign is the transition bit
  bool used = false;
  if (code == HC_ACTION && keyDown) Quietly([&] { used = OfferKey(key); });
  return used ? 1 : CallNextHookEx(nullptr, code, key, flags);
}

}  // namespace vexo::modAPI
