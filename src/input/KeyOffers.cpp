// A press is offered to the selected item, then as a shortcut, then to one control.
#include "input/KeyOffers.h"

#include "framework/Error.h"
#include "framework/WindowHelpers.h"
#include "input/DropDowns.h"
#include "input/Editor.h"
#include "input/Focus.h"
#include "input/HostedControls.h"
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

// A question that failed half-way is taken for a yes.
template <class Offer>
bool IsUsedBy(Offer&& offer) {
  bool used = true;
  Quietly([&] { used = offer(); });
  return used;
}

void ActivateItem(Control& control, VexoItem& item) {
  if (item.Traits().HasValue) control.focus.TakeFocus();
  if (item.IsInControl() && !ActivateByAccessKey(item) && item.IsInControl()) {
    const auto byShortcut = control.selection.ClickByShortcut();
    control.selection.ItemClick(item);
  }
}

bool ProcessShortcut(Control& control, const std::wstring& text, KeyPass pass) {
  if (control.site.IsClosed() || control.IsDesignMode() || !control.appearance.Enabled) return false;
  const ComPtr<VexoItem> item = control.items.FindByShortcut(text);
  if (!item) {
    // With the focus, the drop-down keys work the current item, whatever its shortcut.
    const ComPtr<VexoItem> current = control.items.At(control.selection.CaretIndex());
    if (!control.focus.HasFocus() || !current || !IsDropDownKey(text)) return false;
    const auto quiet = control.selection.SuppressClick();
    if (pass == KeyPass::Act) HandleDropDownKey(*current.Get(), text);
    return true;
  }
  if (pass == KeyPass::Ask) return true;
  const auto quiet = control.selection.SuppressClick();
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

bool OfferToSelectedItem(const std::wstring& text, HWND foreground, KeyWork& work) {
  const ComPtr<Control> control = FocusControlOn(foreground);
  if (!control || !control->appearance.Enabled) return false;
  // The slot still names a control that has lost the focus, and F4 is then for whoever has it.
  if (!control->focus.HasFocus() && !control->dropDowns.DropDownOpen()) return false;
  if (!control->selection.SelectedItem() || !IsDropDownKey(text)) return false;
  work.Add(control, [text](Control& taker) {
    if (const auto item = taker.selection.SelectedItem()) HandleDropDownKey(*item.Get(), text);
    return Claim::Takes;
  });
  return true;
}

bool OfferAsShortcut(const std::wstring& text, HWND foreground, KeyWork& work) {
  bool used = false;
  for (const HWND container : Containers()) {
    if (!IsWithin(container, foreground)) continue;
    for (const auto& control : ControlsOn(container)) {
      if (!IsUsedBy([&] { return ProcessShortcut(*control.Get(), text, KeyPass::Ask); })) continue;
      work.Add(control, [text](Control& taker) {
        ProcessShortcut(taker, text, KeyPass::Act);
        return Claim::Takes;
      });
      used = true;
    }
  }
  return used;
}

// The one control that plain keys go to.
ComPtr<Control> PlainKeyControl(HWND foreground) {
  if (ComPtr<Control> control = GetDropDownControl()) return control;
  if (ComPtr<Control> control = GetMenuControl()) return control;
  return FocusControlOn(foreground);
}

std::optional<KeyClaim> OfferAsPlainKey(int keyCode, int shift, HWND foreground) {
  const ComPtr<Control> control = PlainKeyControl(foreground);
  if (!control) return std::nullopt;
  Claim claim = Claim::Takes;
  Quietly([&] { claim = HandleKey(*control.Get(), keyCode, shift, KeyPass::Ask); });
  if (claim == Claim::None) return std::nullopt;
  KeyClaim taken;
  taken.Work.Add(control, [=](Control& taker) { return HandleKey(taker, keyCode, shift, KeyPass::Act); });
  taken.ActsFirst = claim == Claim::ActsFirst;
  return taken;
}

bool IsModifier(int keyCode) { return IsOneOf(keyCode, VK_SHIFT, VK_CONTROL, VK_MENU); }

// The first two offers, of a key that has a shortcut text.
bool OfferAsText(const std::wstring& text, HWND foreground, KeyWork& work) {
  return !text.empty() &&
         (OfferToSelectedItem(text, foreground, work) || OfferAsShortcut(text, foreground, work));
}

}  // namespace

void KeyWork::Add(const ComPtr<Control>& control, std::function<Claim(Control&)> step) {
  mSteps.push_back([control, step = std::move(step)] {
    if (control->site.IsClosed() || !control->GetContainerHwnd()) return Claim::Takes;
    return step(*control.Get());
  });
}

bool KeyWork::Do() const {
  bool taken = false;
  for (const auto& step : mSteps) {
    Claim claim = Claim::Takes;  // a step that failed half-way has still had its effect
    Quietly([&] { claim = step(); });
    taken = taken || claim != Claim::None;
  }
  return taken;
}

bool KeysAreForControls() {
  const HWND foreground = GetForegroundWindow();
  if (PlainKeyControl(foreground)) return true;
  const std::vector<HWND> containers = Containers();
  return std::ranges::any_of(containers, [&](HWND container) { return IsWithin(container, foreground); });
}

void PrepareForKey(HWND form, bool press) {
  const ComPtr<Control> control = PlainKeyControl(form);
  if (!control) return;
  PaintControls(control->GetContainerHwnd());
  if (press && control->focus.HasFocus()) EndLostPress(*control.Get());
}

std::optional<KeyClaim> JudgePress(int keyCode, HWND form) {
  // The modifiers change the keys after them, and go with those.
  if (Module().InMenuLoop || IsModifier(keyCode)) return std::nullopt;
  const int shift = HeldShiftKeys();
  KeyClaim claim;
  if (OfferAsText(ShortcutTextOfKey(keyCode, shift), form, claim.Work)) return claim;
  return OfferAsPlainKey(keyCode, shift, form);
}

void NotifyLockKey(int keyCode) {
  for (const auto& [key, panel] : kLockKeys) {
    if (key != keyCode) continue;
    for (const HWND container : Containers()) NotifyControls(container, panel);
  }
}

}  // namespace vexo::modAPI
