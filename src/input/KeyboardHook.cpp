// The thread's keyboard hook, one pass over each key. A press is judged by the one question that decides
// whether the controls take it. It waits while input of the controls is worked, or waits, before it. What
// the controls do not take goes on at once, through the hook chain.
#include <bitset>

#include "framework/Error.h"
#include "framework/WindowHelpers.h"
#include "input/InputLine.h"
#include "input/KeyOffers.h"
#include "input/ModuleState.h"

namespace vexo::modAPI {
namespace {

constexpr LPARAM kTransitionBits = LPARAM(0xC0000000);

class Keys : Pinned {
 public:
  // True when the key is swallowed.
  bool Take(WPARAM key, LPARAM flags) {
    const bool press = IsPress(key, flags);
    if (const std::optional<bool> again = FetchedAgain(key, flags)) return *again;
    // After a pause the key would find the controls painted, and laid out, as what came before left them.
    PaintControls();
    InputLine& line = Line();
    line.NoteKey(key, flags, press);
    const size_t code = key & 0xFF;
    if (!press) return Release(code, key, flags);

    NotifyLockKey(int(key));
    // A key for a window that a handler opened, such as a message box, is that window's.
    if (!KeysAreForControls()) return Pass(code);
    if (line.Waits()) return Hold(code, key, flags, true);
    const std::optional<KeyClaim> claim = JudgePress(int(key));
    if (!claim) return Pass(code);
    // Its question is put again when its turn comes.
    if (line.Working()) return Hold(code, key, flags, true);
    return claim->ActsFirst ? ActInHand(code, key, flags, claim->Work) : TakeForLater(code, claim->Work);
  }

  // Said by a control's work on the press in hand, before its events.
  void PressGoesOn() {
    if (mInHand) mInHand->GoesOn = true;
  }

 private:
  // Wine hands the hook VK_PACKET with the character where the scan code and the transition bits are, for
  // press and release alike: a stroke's release is the next event with its character.
  bool IsPress(WPARAM key, LPARAM flags) {
    if (key != VK_PACKET) return flags >= 0;
    if (mPacket && (flags & ~kTransitionBits) == (*mPacket & ~kTransitionBits)) {
      mPacket.reset();
      return false;
    }
    mPacket = flags;
    return true;
  }

  // A press that the controls' work is working runs while it still waits in the thread's queue, and a loop
  // that a handler runs fetches it again: that once it is no new press. After its key has come up, one is.
  // A press that goes on to the host all the same goes, when a handler has moved the focus, to the window
  // that has it now. Nothing when the key is not the press in hand.
  std::optional<bool> FetchedAgain(WPARAM key, LPARAM flags) {
    if (!mInHand || mInHand->Key != key || mInHand->FetchedAgain) return std::nullopt;
    mInHand->FetchedAgain = true;
    if (mInHand->Flags != flags) return std::nullopt;
    mInHand->HandedOn = mInHand->GoesOn && GetFocus() != mInHand->Focus;
    return !mInHand->HandedOn;
  }

  // A release follows its press; a modifier stays with the keys that it modified.
  bool Release(size_t code, WPARAM key, LPARAM flags) {
    const bool follows = mClaimed.test(code) || mModifying.test(code);
    mClaimed.reset(code);
    mModifying.reset(code);
    if (follows && Line().Busy()) return Hold(code, key, flags, false);
    return false;
  }

  bool Pass(size_t code) {
    mPassed.set(code);
    return false;
  }

  // The press is the controls', or so the release of a modifier held down with it is.
  void Claim(size_t code) {
    mClaimed.set(code);
    mPassed.reset(code);
    for (const WPARAM modifier : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
      if (mPassed.test(modifier) && IsKeyDown(int(modifier))) mModifying.set(modifier);
    }
  }

  bool Hold(size_t code, WPARAM key, LPARAM flags, bool press) {
    if (press) Claim(code);
    // A release does nothing that the keys after it could depend on: they need not wait for it.
    Line().Queue([=, this] { Replay(key, flags, press); }, press);
    return true;
  }

  // The work waits for the hook to return, and runs from the line's next mark.
  bool TakeForLater(size_t code, const KeyWork& work) {
    Claim(code);
    {
      InputLine::Work marked(Line());
      Line().Queue([work] {
        work.Do();
        PaintControls();  // as a pause after the key would
      });
    }
    return true;
  }

  // The work comes before the press would reach the host, so it runs in the hook.
  bool ActInHand(size_t code, WPARAM key, LPARAM flags, const KeyWork& work) {
    const HWND focus = GetFocus();
    bool taken = true;
    bool handedOn = false;
    Claim(code);  // its release waits for the work
    {
      InputLine::Work working(Line());
      mInHand = InHand{key, flags, focus};
      taken = work.Do();
      handedOn = std::exchange(mInHand, std::nullopt)->HandedOn;
      if (!taken && !handedOn && GetFocus() != focus) {
        // What it did gave another window the focus, as a window that a handler opened: the press goes there,
        // before what came meanwhile.
        Line().QueueFirst([=, this] { HandOn(key, flags, true); });
        taken = true;
      } else if (!taken && !handedOn) {
        working.InputGoesOn();
      }
    }
    if (handedOn) return true;  // a handler's loop fetched it, for the window that has the focus
    return taken || Pass(code);
  }

  // A key that waited is worked as if it were pressed now, and handed on when no control takes it.
  void Replay(WPARAM key, LPARAM flags, bool press) {
    if (press) {
      const std::optional<KeyClaim> claim = JudgePress(int(key));
      if (claim && claim->Work.Do()) return PaintControls();
    }
    HandOn(key, flags, press);
  }

  // Posted to the window that has the focus: no hook sees it again.
  static void HandOn(WPARAM key, LPARAM flags, bool press) {
    HWND target = GetFocus();
    bool system = (flags & (1 << 29)) || key == VK_F10;  // with Alt
    if (!target) {
      target = GetActiveWindow();
      system = true;
    }
    const UINT message = press ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    if (target && PostMessageW(target, message, key, flags)) Line().AwaitHandedOn(target, press);
  }

  struct InHand {
    WPARAM Key;
    LPARAM Flags;
    HWND Focus;
    bool GoesOn = false;
    bool FetchedAgain = false;
    bool HandedOn = false;
  };
  std::optional<InHand> mInHand;
  std::optional<LPARAM> mPacket;
  // Presses that the controls claimed, whose releases follow them.
  std::bitset<256> mClaimed;
  // Presses that went on to the host.
  std::bitset<256> mPassed;
  // Modifiers that went on and were held down with a key that the controls claimed.
  std::bitset<256> mModifying;
};

}  // namespace

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM key, LPARAM flags) {
  const ModuleLock lock;
  bool swallowed = false;
  if (code == HC_ACTION) Quietly([&] { swallowed = PerThread<Keys>().Take(key, flags); });
  return swallowed ? 1 : CallNextHookEx(nullptr, code, key, flags);
}

void LetKeysGo() { Line().LetGo(); }

void KeyGoesOn() { PerThread<Keys>().PressGoesOn(); }

}  // namespace vexo::modAPI
