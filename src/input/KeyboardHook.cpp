// Every key of the thread is offered to the selected item, then as a shortcut, then to one control.
#include <deque>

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

UINT TakenKeyMessage() {
  static const UINT message = RegisterWindowMessageW(L"WM_KYT_TAKEN_KEY");
  return message;
}

// What the controls that took a key do with it, and the window that is told when to.
struct Work {
  HWND Window = nullptr;
  std::vector<std::function<void()>> Steps;

  // The control is held, and looked at again: it may have gone by then.
  void Add(const ComPtr<Control>& control, std::function<void(Control&)> step) {
    if (!Window) Window = control->GetContainerHwnd();
    Steps.push_back([control, step = std::move(step)] {
      if (!control->site.IsClosed() && control->GetContainerHwnd()) step(*control.Get());
    });
  }
  void Do() const {
    for (const auto& step : Steps) Quietly(step);
  }
};

// The work of each key that the hook took, by the number of the message that has it done.
struct TakenKeys {
  WPARAM LastSerial = 0;
  std::deque<std::pair<WPARAM, Work>> Pending;
};

// A posted message comes before the next key and before the key's own release.
void DoLater(Work work) {
  if (work.Steps.empty()) return;
  TakenKeys& taken = PerThread<TakenKeys>();
  const WPARAM serial = ++taken.LastSerial;
  if (!work.Window || !PostMessageW(work.Window, TakenKeyMessage(), serial, 0)) return work.Do();
  taken.Pending.emplace_back(serial, std::move(work));
}

// The press that the controls are being asked about.
struct KeyInHand {
  std::optional<std::pair<WPARAM, LPARAM>> Press;
};

ComPtr<Control> FocusControlOn(HWND foreground) {
  const ComPtr<Control> control = GetFocusControl();
  return control && control->site.GetTopLevelWindow() == foreground ? control : nullptr;
}

bool OfferToSelectedItem(const std::wstring& text, HWND foreground, Work& work) {
  const ComPtr<Control> control = FocusControlOn(foreground);
  if (!control || !control->appearance.Enabled) return false;
  // The slot still names a control that has lost the focus, and F4 is then for whoever has it.
  if (!control->focus.HasFocus() && !control->dropDowns.DropDownOpen()) return false;
  if (!control->selection.SelectedItem() || !IsDropDownKey(text)) return false;
  work.Add(control, [text](Control& taker) {
    if (const auto item = taker.selection.SelectedItem()) HandleDropDownKey(*item.Get(), text);
  });
  return true;
}

bool OfferAsShortcut(const std::wstring& text, HWND foreground, Work& work) {
  bool used = false;
  for (const HWND container : Containers()) {
    if (!IsWithin(container, foreground)) continue;
    for (const auto& control : ControlsOn(container)) {
      if (!IsUsedBy([&] { return ProcessShortcut(*control.Get(), text, KeyPass::Ask); })) continue;
      work.Add(control, [text](Control& taker) { ProcessShortcut(taker, text, KeyPass::Act); });
      used = true;
    }
  }
  return used;
}

bool OfferAsPlainKey(int keyCode, int shift, HWND foreground, Work& work) {
  ComPtr<Control> control = GetDropDownControl();
  if (!control) control = GetMenuControl();
  if (!control) control = FocusControlOn(foreground);
  if (!control || !IsUsedBy([&] { return HandleKey(*control.Get(), keyCode, shift, KeyPass::Ask); })) {
    return false;
  }
  work.Add(control, [=](Control& taker) { HandleKey(taker, keyCode, shift, KeyPass::Act); });
  return true;
}

bool OfferKey(int keyCode, Work& work) {
  if (Module().InMenuLoop || IsOneOf(keyCode, VK_SHIFT, VK_CONTROL, VK_MENU)) return false;
  const int shift = HeldShiftKeys();
  const HWND foreground = GetForegroundWindow();
  NotifyLockKey(keyCode);
  const std::wstring text = ShortcutTextOfKey(keyCode, shift);
  if (!text.empty() &&
      (OfferToSelectedItem(text, foreground, work) || OfferAsShortcut(text, foreground, work))) {
    return true;
  }
  return OfferAsPlainKey(keyCode, shift, foreground, work);
}

}  // namespace

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM key, LPARAM flags) {
  const ModuleLock lock;
  const bool keyDown = flags > 0;  // the sign is the transition bit
  bool used = false;
  if (code == HC_ACTION && keyDown) {
    // While the controls are asked, the press is still waiting in the queue, and a loop that a handler
    // runs meets it again: it is the controls' to decide, and no window gets it meanwhile.
    std::optional<std::pair<WPARAM, LPARAM>>& inHand = PerThread<KeyInHand>().Press;
    if (inHand == std::pair(key, flags)) return 1;
    const ScopedValue asking(inHand, std::pair(key, flags));
    Quietly([&] {
      Work work;
      used = OfferKey(key, work);
      if (used) DoLater(std::move(work));
    });
  }
  return used ? 1 : CallNextHookEx(nullptr, code, key, flags);
}

std::optional<LRESULT> HandleTakenKeyMessage(UINT message, WPARAM serial) {
  if (message != TakenKeyMessage()) return std::nullopt;
  // The message of an earlier key went with its window.
  for (auto& pending = PerThread<TakenKeys>().Pending; !pending.empty() && pending.front().first <= serial;) {
    const Work work = std::move(pending.front().second);
    pending.pop_front();
    work.Do();
  }
  return 0;
}

void ForgetTakenKeys() { const auto dropped = std::exchange(PerThread<TakenKeys>().Pending, {}); }

}  // namespace vexo::modAPI
