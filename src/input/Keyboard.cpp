#include "input/Keyboard.h"

#include "framework/WindowHelpers.h"
#include "input/ControlEvents.h"
#include "input/DropDowns.h"
#include "input/Editor.h"
#include "input/Focus.h"
#include "input/InputLine.h"
#include "input/Menus.h"
#include "input/Mouse.h"
#include "input/Navigation.h"
#include "input/Selection.h"
#include "items/Shortcuts.h"
#include "render/Appearance.h"

namespace vexo {
namespace {

// The modifiers in the message that carries a forwarded key.
constexpr LPARAM kForwardedShift = 0x1;
constexpr LPARAM kForwardedAlt = 0x10;
constexpr LPARAM kForwardedCtrl = 0x100;

// With the focus, or with a menu of its own, in a form in the foreground.
bool Listens(const Control& control) {
  const Focus& focus = control.focus;
  const bool listening = focus.HasFocus() || focus.HostedHasFocus() || control.menus.MenuMode();
  return listening && focus.ContainerActive() && !control.IsDesignMode();
}

}  // namespace

// The button may have come up over another window, or inside a message box.
void EndLostPress(Control& control) {
  const HWND container = control.GetContainerHwnd();
  if (!container || !control.mouse.LeftButtonDown() || (modAPI::HeldButtons() & (bmLeft | bmRight))) return;
  modAPI::SendInTurn(container, WM_LBUTTONUP, 0, modAPI::Packed(modAPI::GetMessageClientPos(container)));
}

namespace {

// None at either end, where the container moves on to its next control.
Claim TabToNextItem(Control& control, bool backward, KeyPass pass) {
  const auto item = control.focus.NextTabStop(control.selection.GetSelectedIndex(), backward);
  if (!item || pass == KeyPass::Ask) return ClaimIf(item.Get() != nullptr);
  item->SetSelected(true);
  // An item without a value does not ask for the focus, which would stay in the control that was left.
  if (control.focus.HostedHasFocus() && !item->HostsControl()) control.focus.TakeFocus();
  return Claim::Takes;
}

bool Navigates(const Control& control) {
  return control.focus.HasFocus() && control.appearance.Enabled && control.site.GetExtenderVisible();
}

Claim Navigate(Control& control, int keyCode, int shift, KeyPass pass) {
  if (control.focus.HostedHasFocus()) return Claim::None;
  if (control.menus.MenuMode()) {
    if (keyCode != VK_LEFT && keyCode != VK_RIGHT) return Claim::None;
    // The switch to the neighbouring menu happens whether the key is taken or not.
    if (pass == KeyPass::Ask) return Claim::ActsFirst;
    if (!control.menus.SwitchByKey(keyCode) || !Navigates(control)) return Claim::None;
    return HandleNavigationKey(control, keyCode, shift, pass);
  }
  return Navigates(control) ? HandleNavigationKey(control, keyCode, shift, pass) : Claim::None;
}

bool LeavesEditor(HWND editor, int keyCode) {
  if (!IsOneOf(keyCode, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT)) return false;
  const LRESULT lines = SendMessageW(editor, EM_GETLINECOUNT, 0, 0);
  if (lines <= 1) return true;
  const LRESULT line = SendMessageW(editor, EM_LINEFROMCHAR, -1, 0);
  return (keyCode == VK_UP && line == 0) || (keyCode == VK_DOWN && line == lines - 1);
}

Claim HandleEditorKey(Control& control, int keyCode, int shift, KeyPass pass) {
  if (keyCode == VK_ESCAPE && !shift) {
    // The host's answer tells whether the key is taken.
    if (pass == KeyPass::Ask) return Claim::ActsFirst;
    if (control.events.KeyPress(VK_ESCAPE) != VK_ESCAPE) return Claim::None;
    control.editor.EndEdit();
    return Claim::Takes;
  }
  if (!MovesCaret(keyCode)) return Claim::None;
  const HWND editor = control.editor.GetEditHwnd();
  if (control.appearance.Orientation != orHorizontal && LeavesEditor(editor, keyCode)) {
    return Navigate(control, keyCode, shift, pass);
  }
  // Left to the message loop, an arrow key might move the container's focus.
  if (pass == KeyPass::Act) modAPI::SendInTurn(editor, WM_KEYDOWN, keyCode, 0);
  return Claim::Takes;
}

Claim RouteKey(Control& control, int keyCode, int shift, KeyPass pass) {
  const bool editing = control.editor.EditHasFocus();
  const bool tabs = keyCode == VK_TAB || (keyCode == VK_RETURN && editing);
  if (editing && control.editor.ImeComposing() && (tabs || MovesCaret(keyCode))) return Claim::None;

  if (!(shift & (shCtrl | shAlt))) {
    const bool arrowsTab = control.focus.HostedHasFocus() && control.appearance.IsVertical();
    if (arrowsTab && keyCode == VK_UP) return TabToNextItem(control, true, pass);
    if (tabs || (arrowsTab && keyCode == VK_DOWN)) return TabToNextItem(control, shift & shShift, pass);
  }
  if (control.dropDowns.DropDownOpen()) {
    return ClaimIf(pass == KeyPass::Ask ? control.dropDowns.HasBuiltInList()
                                        : control.dropDowns.ForwardKey(keyCode, shift));
  }
  return editing ? HandleEditorKey(control, keyCode, shift, pass) : Navigate(control, keyCode, shift, pass);
}

}  // namespace

Claim HandleKey(Control& control, int keyCode, int shift, KeyPass pass) {
  if (!Listens(control)) return Claim::None;
  if (pass == KeyPass::Act) EndLostPress(control);
  const Claim claim = RouteKey(control, keyCode, shift, pass);
  if (claim != Claim::None && pass == KeyPass::Act) control.editor.CatchUp();
  return claim;
}

void HandleForwardedKey(Control& list, WPARAM keyCode, LPARAM modifiers) {
  const auto key = static_cast<short>(keyCode);
  const int shift = (modifiers & kForwardedShift ? shShift : 0) | (modifiers & kForwardedCtrl ? shCtrl : 0) |
                    (modifiers & kForwardedAlt ? shAlt : 0);
  list.focus.AssumeFocus();
  // No hook runs here: the list is asked and works the key at once.
  if (HandleKey(list, key, shift, KeyPass::Ask) != Claim::None) HandleKey(list, key, shift, KeyPass::Act);
  list.events.KeyPress(key);
}

LPARAM ForwardedModifiers(int shift) {
  return (shift & shShift ? kForwardedShift : 0) | (shift & shCtrl ? kForwardedCtrl : 0) |
         (shift & shAlt ? kForwardedAlt : 0);
}

}  // namespace vexo
