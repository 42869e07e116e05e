// Every key of the thread is offered to the selected item, then as a shortcut, then to one control.
// The keys meant for the controls are worked one after the other, in the order pressed.
#include <array>
#include <bitset>
#include <deque>
#include <variant>

#include "framework/Error.h"
#include "framework/Window.h"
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

// What the controls that took a key do with it.
struct Work {
  std::vector<std::function<void()>> Steps;

  // The control is held, and looked at again: it may have gone by then.
  void Add(const ComPtr<Control>& control, std::function<void(Control&)> step) {
    Steps.push_back([control, step = std::move(step)] {
      if (!control->site.IsClosed() && control->GetContainerHwnd()) step(*control.Get());
    });
  }
  void Do() const {
    for (const auto& step : Steps) Quietly(step);
  }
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

// The one control that plain keys go to.
ComPtr<Control> PlainKeyControl(HWND foreground) {
  if (ComPtr<Control> control = GetDropDownControl()) return control;
  if (ComPtr<Control> control = GetMenuControl()) return control;
  return FocusControlOn(foreground);
}

bool OfferAsPlainKey(int keyCode, int shift, HWND foreground, Work& work) {
  const ComPtr<Control> control = PlainKeyControl(foreground);
  if (!control || !IsUsedBy([&] { return HandleKey(*control.Get(), keyCode, shift, KeyPass::Ask); })) {
    return false;
  }
  work.Add(control, [=](Control& taker) { HandleKey(taker, keyCode, shift, KeyPass::Act); });
  return true;
}

bool IsModifier(int keyCode) { return IsOneOf(keyCode, VK_SHIFT, VK_CONTROL, VK_MENU); }

// The first two offers, of a key that has a shortcut text.
bool OfferAsText(const std::wstring& text, HWND foreground, Work& work) {
  return !text.empty() &&
         (OfferToSelectedItem(text, foreground, work) || OfferAsShortcut(text, foreground, work));
}

// What goes on to the host happens now; what is swallowed is left in `work`.
bool OfferKey(int keyCode, Work& work) {
  if (Module().InMenuLoop || IsModifier(keyCode)) return false;
  const int shift = HeldShiftKeys();
  const HWND foreground = GetForegroundWindow();
  NotifyLockKey(keyCode);
  return OfferAsText(ShortcutTextOfKey(keyCode, shift), foreground, work) ||
         OfferAsPlainKey(keyCode, shift, foreground, work);
}

// Whether a key goes to a control at all, asked without anything happening. A key that is for a window
// that a handler opened, or one that no control would take, is not.
bool IsForControls(int keyCode) {
  if (Module().InMenuLoop) return false;
  const int shift = HeldShiftKeys();
  const HWND foreground = GetForegroundWindow();
  Work unused;
  if (!IsModifier(keyCode) && OfferAsText(ShortcutTextOfKey(keyCode, shift), foreground, unused)) return true;
  const ComPtr<Control> control = PlainKeyControl(foreground);
  return control && IsUsedBy([&] { return ReachesControl(*control.Get(), keyCode, shift); });
}

bool IsPress(LPARAM flags) { return flags >= 0; }  // the sign is the transition bit

// The keyboard as the thread saw it when a key came: a key that waits its turn is worked, and handed
// on, with the modifiers that were down when it was pressed.
class KeyState {
 public:
  static KeyState Now() {
    KeyState state;
    GetKeyboardState(state.mKeys.data());
    return state;
  }

  void Apply(WPARAM key, LPARAM flags) {
    const bool down = IsPress(flags);
    const bool extended = flags & (1 << 24);
    Set(key, down, !(flags & (1 << 30)));
    if (key == VK_SHIFT) Set(((flags >> 16) & 0xFF) == kRightShiftScanCode ? VK_RSHIFT : VK_LSHIFT, down);
    if (key == VK_CONTROL) Set(extended ? VK_RCONTROL : VK_LCONTROL, down);
    if (key == VK_MENU) Set(extended ? VK_RMENU : VK_LMENU, down);
  }

  // The buttons of the mouse are left as they are.
  void MakeCurrent() const {
    std::array<BYTE, 256> keys{};
    GetKeyboardState(keys.data());
    for (size_t key = 0; key < keys.size(); ++key) {
      if (!IsOneOf(int(key), VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2))
        keys[key] = mKeys[key];
    }
    SetKeyboardState(keys.data());
  }

 private:
  static constexpr int kRightShiftScanCode = 0x36;

  void Set(WPARAM key, bool down, bool toggles = false) {
    BYTE& state = mKeys[key & 0xFF];
    if (down && toggles) state ^= 1;
    state = down ? state | 0x80 : state & ~0x80;
  }

  std::array<BYTE, 256> mKeys{};
};

KeyState StateWith(WPARAM key, LPARAM flags) {
  KeyState state = KeyState::Now();
  state.Apply(key, flags);
  return state;
}

// The work of a key that the controls took, done once the keys before it are.
struct Taken {
  Work Steps;
  KeyState State;
};

// A key message that waits for the work of the keys before it, swallowed meanwhile.
struct Held {
  WPARAM Key;
  LPARAM Flags;
  KeyState State;
  // Only to be handed on: the controls have had it.
  bool Offered = false;
};

// The key whose hook call is asking the controls.
struct Asked {};

UINT TakenKeyMessage() {
  static const UINT message = RegisterWindowMessageW(L"WM_KYT_TAKEN_KEY");
  return message;
}

// The keys meant for the controls, in the order pressed. The work of one starts only once everything
// before it has been done and handed on: a loop that a handler runs meanwhile does not get them.
class KeyQueue : Pinned {
 public:
  // Keys go straight on when nothing is waiting or being worked.
  bool Holds() const { return mWorking || mAwaited || !mEntries.empty(); }

  enum class Again { No, Swallow, HandOn };

  // While the controls are asked about a press, it still waits in the queue, and a loop that a handler
  // runs fetches it again: that once, it is no new press. After its key has come up, one is. A press
  // that goes on to the host whatever the controls do goes, when a handler has moved the focus, to the
  // window that has it now.
  Again IsFetchedAgain(WPARAM key, LPARAM flags) {
    if (!mInHand || mInHand->Key != key || mInHand->FetchedAgain) return Again::No;
    mInHand->FetchedAgain = true;
    if (mInHand->Flags != flags) return Again::No;
    mInHand->HandedOn = mInHand->GoesOn && GetFocus() != mInHand->Focus;
    return mInHand->HandedOn ? Again::HandOn : Again::Swallow;
  }

  void PressGoesOn() {
    if (mInHand) mInHand->GoesOn = true;
  }

  // Returns true when the key is swallowed.
  bool Hold(WPARAM key, LPARAM flags) {
    if (!mModel) mModel = KeyState::Now();
    mModel->Apply(key, flags);
    const auto down = static_cast<int>(key & 0xFF);
    // A release follows its press, wherever the press went.
    const bool held = IsPress(flags)
                          ? IsForControls(key)
                          : mHeldPresses.test(down) || (!mPassedPresses.test(down) && IsForControls(key));
    if (IsPress(flags)) {
      mHeldPresses.set(down, held);
      mPassedPresses.set(down, !held);
    } else {
      mHeldPresses.reset(down);
      mPassedPresses.reset(down);
    }
    if (!held) {
      if (IsPress(flags)) NotifyLockKey(key);
      return false;
    }
    mEntries.emplace_back(Held{key, flags, *mModel});
    return true;
  }

  // A press that came while nothing waited: the controls are asked now, and its work waits its turn.
  bool Ask(WPARAM key, LPARAM flags) {
    // It stands first, and the keys that come while it is asked stand behind it.
    mEntries.emplace_back(Asked{});
    const HWND focus = GetFocus();
    Work work;
    bool used = false;
    bool handedOn = false;
    {
      const ScopedValue working(mWorking, true);
      mInHand = InHand{key, flags, focus};
      Quietly([&] { used = OfferKey(key, work); });
      handedOn = std::exchange(mInHand, std::nullopt)->HandedOn;
    }
    Entry& asked = mEntries.front();
    LPARAM hops = 0;  // the work is done before the next key and the key's own release
    if (handedOn) {
      mEntries.pop_front();
      used = true;  // a loop of a handler fetched it, for the window that has the focus
    } else if (used) {
      asked = Taken{std::move(work), StateWith(key, flags)};
    } else if (GetFocus() != focus) {
      // What the key did gave another window the focus, as a window that a handler opened: it goes there.
      asked = Held{key, flags, StateWith(key, flags), true};
      used = true;
    } else {
      mEntries.pop_front();
      hops = kAfterTranslation;  // the keys that came meanwhile follow this one, which goes on now
    }
    if (!mEntries.empty()) Await(hops);
    AfterWork();
    return used;
  }

  std::optional<LRESULT> HandleMessage(UINT message, WPARAM serial, LPARAM hops) {
    if (message != TakenKeyMessage()) return std::nullopt;
    if (hops > 0 && Post(serial, hops - 1)) return 0;
    if (mAwaited == serial) {
      mAwaited.reset();
      GoOn();
    }
    return 0;
  }

  // The keys held back still go to their windows, in order, and the work of a control finds it gone.
  void LetGo() {
    mLetGo = true;
    if (!mWorking) AfterWork();
  }

 private:
  // A key handed on is translated, and its characters posted, once it is fetched.
  static constexpr LPARAM kAfterTranslation = 1;

  using Entry = std::variant<Asked, Taken, Held>;

  void GoOn() {
    while (!mWorking && !mAwaited && !mEntries.empty()) {
      Entry entry = std::move(mEntries.front());
      mEntries.pop_front();
      const ScopedValue working(mWorking, true);
      if (const Taken* taken = std::get_if<Taken>(&entry)) {
        // Keys that came since have changed the keyboard, which the work may read.
        if (mModel) TakeState(taken->State);
        taken->Steps.Do();
        PaintControls();  // as a pause after the key would
      } else if (const Held* held = std::get_if<Held>(&entry)) {
        Replay(*held);
      }
    }
    AfterWork();
  }

  // Once nothing waits, the keyboard is as the keys that came have left it.
  void AfterWork() {
    if (Holds()) return;
    if (mModel && std::exchange(mStateTaken, false)) mModel->MakeCurrent();
    mModel.reset();
    mHeldPresses.reset();
    mPassedPresses.reset();
    // Its message may be the one being handled.
    if (std::exchange(mLetGo, false)) mWindow.reset();
  }

  void TakeState(const KeyState& state) {
    state.MakeCurrent();
    mStateTaken = true;
  }

  // The key is worked as if it were pressed now, and handed on to its window when no control takes it.
  void Replay(const Held& held) {
    TakeState(held.State);
    if (IsPress(held.Flags) && !held.Offered) {
      // After a pause it would find the controls painted, and laid out, as the keys before it left them.
      PaintControls();
      Work work;
      bool used = false;
      Quietly([&] { used = OfferKey(held.Key, work); });
      if (used) return work.Do();
    }
    HWND target = GetFocus();
    bool system = (held.Flags & (1 << 29)) || held.Key == VK_F10;  // with Alt
    if (!target) {
      target = GetActiveWindow();
      system = true;
    }
    const UINT message =
        IsPress(held.Flags) ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    if (target && PostMessageW(target, message, held.Key, held.Flags)) Await(kAfterTranslation);
  }

  static void PaintControls() {
    for (const HWND container : Containers()) PaintWhatIsDue(container);
  }

  // The queue goes on when the message comes back, `hops` times posted.
  void Await(LPARAM hops) {
    const WPARAM serial = ++mLastSerial;
    if (Post(serial, hops)) {
      mAwaited = serial;
    } else {
      GoOn();  // better now than never
    }
  }

  bool Post(WPARAM serial, LPARAM hops) {
    if (!mWindow) {
      mWindow.emplace(Window::Style{L"VexoUI Keys", 0}, HWND_MESSAGE, Rect{},
                      [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
                        return HandleMessage(message, wParam, lParam);
                      });
    }
    return mWindow->Handle() && PostMessageW(mWindow->Handle(), TakenKeyMessage(), serial, hops);
  }

  std::deque<Entry> mEntries;
  bool mWorking = false;
  std::optional<WPARAM> mAwaited;
  WPARAM mLastSerial = 0;
  // The press whose hook call asks the controls about it.
  struct InHand {
    WPARAM Key;
    LPARAM Flags;
    HWND Focus;
    bool GoesOn = false;
    bool FetchedAgain = false;
    bool HandedOn = false;
  };
  std::optional<InHand> mInHand;
  // The keyboard as of the last key that came, while keys are held.
  std::optional<KeyState> mModel;
  bool mStateTaken = false;
  bool mLetGo = false;
  std::bitset<256> mHeldPresses;
  std::bitset<256> mPassedPresses;
  std::optional<Window> mWindow;
};

}  // namespace

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM key, LPARAM flags) {
  const ModuleLock lock;
  bool used = false;
  if (code == HC_ACTION) {
    KeyQueue& keys = PerThread<KeyQueue>();
    const KeyQueue::Again again = keys.IsFetchedAgain(key, flags);
    if (again == KeyQueue::Again::Swallow) return 1;
    if (again == KeyQueue::Again::HandOn) return CallNextHookEx(nullptr, code, key, flags);
    Quietly([&] {
      if (keys.Holds()) {
        used = keys.Hold(key, flags);
      } else if (IsPress(flags)) {
        used = keys.Ask(key, flags);
      }
    });
  }
  return used ? 1 : CallNextHookEx(nullptr, code, key, flags);
}

void LetKeysGo() { PerThread<KeyQueue>().LetGo(); }

void KeyGoesOn() { PerThread<KeyQueue>().PressGoesOn(); }

}  // namespace vexo::modAPI
