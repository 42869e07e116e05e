// The thread's keyboard hook, one pass over each key. A press is judged by the one question that decides
// whether the controls take it, and acts at once unless the form's line holds it. What the controls do not
// take goes on at once, through the hook chain.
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
    if (IsInHandAgain(key, flags)) return true;
    const bool press = IsPress(key, flags);
    NoteKey(key, flags, press);
    const size_t code = key & 0xFF;
    // The press being worked is the controls' until its work has ended.
    const bool follows = !press && (Follows(code) || (mInHand && mInHand->Key == key));
    if (press) NotifyLockKey(int(key));
    // A key for a window that a handler opened, such as a message box, is that window's.
    if (!KeysAreForControls()) return press && Pass(code);
    InputLine& line = KeyLine();
    // Held while the key is worked: a handler may close the form.
    const std::shared_ptr<InputLine> held = line.shared_from_this();
    if (line.Holds(true)) {
      if (!press) return follows && Hold(line, code, key, flags, false);
      // Behind input that waits, its question is put when its turn comes; behind work, only a press that
      // the controls take waits.
      if (line.Waits() || JudgePress(int(key), line.Form())) return Hold(line, code, key, flags, true);
      return Pass(code);
    }
    // A loop that a paint or the key's work runs fetches the key again.
    const ScopedValue inHand(mInHand, InHand{key, flags});
    const HWND focus = GetFocus();
    {
      // After a pause, the key would find the control that it goes to painted, and laid out, as what came
      // before left it. No key may overtake it meanwhile.
      const InputLine::BeforeAction painting(line);
      PrepareForKey(line.Form(), press);
    }
    const std::optional<KeyClaim> claim = press ? JudgePress(int(key), line.Form()) : std::nullopt;
    if (claim) return Act(line, code, *claim);
    // The paint gave the focus to the window that the key goes to after a pause, such as an editor that
    // comes back.
    if (GetFocus() == focus || !GetFocus()) return press && Pass(code);
    HandOn(line.Form(), key, flags, press);
    return true;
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

  // The press being worked is still in the thread's queue, and a loop that its work runs fetches it again:
  // that once it is no new press, and goes nowhere else.
  bool IsInHandAgain(WPARAM key, LPARAM flags) {
    if (!mInHand || mInHand->Key != key || mInHand->Flags != flags || mInHand->FetchedAgain) return false;
    mInHand->FetchedAgain = true;
    return true;
  }

  // A release follows its press, and a modifier the keys that it modified: it waits if they did.
  bool Follows(size_t code) {
    const bool follows = mClaimed.test(code) || mModifying.test(code);
    mClaimed.reset(code);
    mModifying.reset(code);
    return follows;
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

  bool Hold(InputLine& line, size_t code, WPARAM key, LPARAM flags, bool press) {
    if (press) Claim(code);
    line.Queue([=, this, form = line.Form()] { Replay(form, key, flags, press); }, true, press ? key : 0);
    return true;
  }

  // The work runs in the hook, inside whatever loop fetched the press. Work that comes before the press goes
  // on to the host lets no key act before the press has.
  bool Act(InputLine& line, size_t code, const KeyClaim& claim) {
    Claim(code);  // its release follows the work
    bool taken = true;
    {
      InputLine::Work working(line);
      std::optional<InputLine::BeforeAction> before;
      if (claim.ActsFirst) before.emplace(line);
      taken = claim.Work.Do();
      before.reset();
      if (!taken) working.InputGoesOn();
    }
    return taken || Pass(code);
  }

  // A key that waited is worked as if it were pressed now, for the form that it came for, and handed on
  // when no control takes it.
  void Replay(HWND form, WPARAM key, LPARAM flags, bool press) {
    if (press) {
      if (const std::optional<KeyClaim> claim = JudgePress(int(key), form)) {
        std::optional<InputLine::BeforeAction> before;
        if (claim->ActsFirst) before.emplace(LineOf(form));
        if (claim->Work.Do()) return PaintControls(form);  // as a pause after the key would
      }
    }
    HandOn(form, key, flags, press);
  }

  // Posted to the window that has the focus: no hook sees it again.
  static void HandOn(HWND form, WPARAM key, LPARAM flags, bool press) {
    HWND target = GetFocus();
    // A Unicode stroke has its character where the flags would be.
    bool system = key != VK_PACKET && ((flags & (1 << 29)) || key == VK_F10);  // with Alt
    if (!target) {
      target = GetActiveWindow();
      system = true;
    }
    const UINT message = press ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    if (target && PostMessageW(target, message, key, flags)) LineOf(form).AwaitHandedOn(target);
  }

  struct InHand {
    WPARAM Key;
    LPARAM Flags;
    bool FetchedAgain = false;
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

void LetKeysGo() { LetLinesGo(); }

}  // namespace vexo::modAPI
