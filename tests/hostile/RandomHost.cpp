#include <cstdio>

#include "framework/WindowHelpers.h"
#include "host/Form.h"
#include "host/MessageLoop.h"
#include "tests/hostile/Caller.h"
#include "tests/hostile/Drivers.h"
#include "tests/hostile/Loops.h"
#include "tests/hostile/Strokes.h"
#include "tests/hostile/Watch.h"

namespace vexo::hostile {
namespace {

using host::Object;

constexpr int kStepsPerRound = 250;
constexpr int kDeepestHandler = 3;
constexpr int kTickInterval = 15;
constexpr int kTicksInModalLoop = 6;
// A handler that repaints in Paint keeps the queue from ever running dry.
constexpr int kMessagesPerStep = 40;

// How long a handler's loop lets messages through: less than a tick, a few, and more than a modal loop's.
constexpr DWORD kLoopTimes[] = {10, 40, 120};
constexpr UINT kBoxButtons[] = {MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL, MB_RETRYCANCEL};

struct Tally {
  int Steps = 0;
  int Accepted = 0;
  int Refused = 0;
  int Bursts = 0;
  int Loops = 0;
  int Boxes = 0;
  std::map<std::wstring, int> Events;
};

void Tap(int key) {
  keybd_event(key, 0, 0, 0);
  keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}

void ReleaseButtons() { mouse_event(MOUSEEVENTF_LEFTUP | MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0); }

class Round : Pinned {
 public:
  Round(unsigned seed, const TempFolder& folder, Tally& tally)
      : mChance(seed), mCaller(mChance, folder), mTally(tally) {
    mForm = Make<host::Form>(host::FormOptions{.Frame = host::Border::Sizable,
                                               .OnPanel = mChance.OneIn(3),
                                               .DesignMode = mChance.OneIn(15),
                                               .Scale = mChance.Of({host::Units::Pixels, host::Units::Twips}),
                                               .AsksHitTest = mChance.OneIn(2)});
    // While a button of a title bar is held, the system runs no timer that could let go of it.
    modAPI::SetWindowStyle(mForm->Handle(), WS_POPUP | WS_THICKFRAME | WS_CLIPCHILDREN);
    SetWindowPos(mForm->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    mForm->AddNative(L"BUTTON", L"Guest", Rect::At({0, 370}, 80, 24));
    // Without scrolling, the platform's edit box writes in front of its own text, in the heap, when a
    // character goes in at the start of a text that is already wider than the box.
    mForm->AddNative(L"EDIT", L"Text(1)", Rect::At({90, 370}, 80, 24), ES_AUTOHSCROLL);
    mForm->Show();
    sTicking = this;
  }

  ~Round() {
    KillTimer(nullptr, mTimer);
    sTicking = nullptr;
    mHandlerDepth = kDeepestHandler;
    // Sometimes the objects outlive their control, and sometimes not.
    if (mChance.OneIn(2)) mCaller.ForgetAll();
    mForm->Close();
    ReleaseButtons();
  }

  // False when the form is gone.
  bool Step() {
    mTicks = 0;
    Script([&] { Act(); });
    Note(L"the message loop");
    for (int i = 0; i < kMessagesPerStep && host::DispatchNextMessage(); ++i) continue;
    return mForm->Handle();
  }

 private:
  // As under On Error Resume Next.
  static void Script(const auto& body) {
    try {
      body();
    } catch (const host::RunTimeError&) {
    }
  }

  // Menus and the sizing of the form have loops of their own: the host goes on in them, then ends them.
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    Round* const round = sTicking;
    if (!round || ++round->mTicks < 2) return;
    if (round->mTicks < kTicksInModalLoop) return Script([&] { round->Act(); });
    EndMenu();
    EndBoxes();
    ReleaseButtons();
    // To the thread, for the loop goes on when its window has been destroyed.
    PostThreadMessageW(GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0);
  }

  void Act() {
    const int slot = mChance.OneIn(4);
    if (!mForm->Handle()) return;
    if (!mSites[slot] || !mSites[slot]->Unknown()) return Create(slot);
    const ComPtr<host::ActiveXControl> site = mSites[slot];
    const int choice = mChance.Below(100);
    if (choice < 45) return CallAnything(site->Automation());
    if (choice < 60) return UseMouse(*site.Get());
    if (choice < 70) return UseKeyboard();
    if (choice < 88) return UseBoth(*site.Get());
    if (choice < 90) return mCaller.Furnish(site->Automation());
    Contain(*site.Get());
  }

  void Create(int slot) {
    Note(L"a new control");
    const auto site =
        mForm->Add(kProgId, {.Name = slot ? L"Second" : L"First",
                             .Position = Rect::At({slot * 240, 0}, 230, mChance.Of({30, 120, 360})),
                             .Windowless = !mChance.OneIn(4),
                             .Saved = std::exchange(mSaved, {})});
    mSites[slot] = site;
    mCaller.Furnish(site->Automation());
    mCaller.Keep(site->Automation().Dispatch());
    site->OnAny([this, slot](const host::Event& event) { Handle(slot, event); });
    site->Focus();
  }

  void CallAnything(const Object& control) {
    const int choice = mChance.Below(20);
    const Object target = choice < 5    ? control
                          : choice < 13 ? mCaller.AnyItem(control)
                          : choice < 15 ? control[L"VexoItems"]
                          : choice < 16 ? control[L"ListImages"]
                                        : mCaller.AnyKept();
    mCaller.Keep(target.Dispatch());
    ++(mCaller.Abuse(target) ? mTally.Accepted : mTally.Refused);
  }

  void UseMouse(host::ActiveXControl& site) {
    Note(L"the mouse");
    if (!mChance.OneIn(3)) {
      // Boxes, buttons and the scroll bar lie along the sides.
      const int width = std::clamp(site.Position().Width(), 20, 400);
      const int x = mChance.Of({mChance.Below(20), mChance.Below(width), width - mChance.Below(40)});
      const Point point = site.ToScreen({x, mChance.Below(std::clamp(site.Position().Height(), 20, 200))});
      SetCursorPos(point.x, point.y);
    }
    constexpr DWORD kClick = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP;
    const DWORD action =
        mChance.Of<DWORD>({MOUSEEVENTF_MOVE, kClick, kClick, kClick, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP,
                           MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_WHEEL});
    mouse_event(action, 0, 0, action == MOUSEEVENTF_WHEEL ? mChance.Of({-120, 120, -32768, 32767}) : 0, 0);
  }

  void UseKeyboard() {
    Note(L"the keyboard");
    const int key = mChance.Of(kKeys);
    // Alt+F4 on the desktop would shut the system down.
    const int modifier = key != VK_F4 && mChance.OneIn(4) ? mChance.Of({VK_SHIFT, VK_CONTROL, VK_MENU}) : 0;
    if (modifier) keybd_event(modifier, 0, 0, 0);
    Tap(key);
    if (modifier) keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
  }

  void UseBoth(const host::ActiveXControl& site) {
    Note(L"a burst of input");
    ++mTally.Bursts;
    SendBurst(mChance, Targets(site));
  }

  // The items where they were last painted, the sides where boxes, buttons and the scroll bar lie, just
  // outside the control, and the other windows of the form.
  std::vector<Point> Targets(const host::ActiveXControl& site) {
    std::vector<Point> targets;
    if (!mForm->Handle()) return targets;
    targets.push_back(mChance.Of(mForm->Controls())->ToScreen({mChance.Below(20), mChance.Below(20)}));
    if (!site.Unknown()) return targets;
    const Object control = site.Automation();
    const float units = mForm->UnitsPerPixel();
    for (int i = 0; i < 3; ++i) {
      Script([&] {
        const Object item = mCaller.AnyItem(control);
        if (!item) return;
        const Point corner(static_cast<int>(item.Number(L"Left") / units),
                           static_cast<int>(item.Number(L"Top") / units));
        targets.push_back(site.ToScreen(corner + Point(mChance.Below(16), mChance.Below(10))));
      });
    }
    const int width = std::clamp(site.Position().Width(), 20, 400);
    const int height = std::clamp(site.Position().Height(), 20, 200);
    targets.push_back(site.ToScreen({mChance.Below(20), mChance.Below(height)}));
    targets.push_back(site.ToScreen({width - 1 - mChance.Below(20), mChance.Below(height)}));
    targets.push_back(site.ToScreen({mChance.Between(-8, width + 8), mChance.Of({-4, height + 3})}));
    return targets;
  }

  void Contain(host::ActiveXControl& site) {
    Note(L"the container");
    const auto length = [&] { return mChance.Of({0, 1, 9, 30, 120, 230, 230, 360, 5000, 100'000}); };
    switch (mChance.Below(9)) {
      case 0:
        return site.Move(Rect::At({mChance.Of({-100'000, -20, 0, 0, 240}), 0}, length(), length()));
      case 1:
        return site.SetVisible(!mChance.OneIn(4));
      case 2:
      case 3:
        return site.Focus();
      case 4:
        return mChance.Of(mForm->Controls())->Focus();
      case 5:
        mSaved =
            mChance.OneIn(2) ? ComPtr<IUnknown>(site.SaveToStream().Get()) : site.SaveToBag()->Identity();
        return;
      case 6:
        SendMessageW(mForm->Handle(), mChance.Of({WM_CANCELMODE, WM_SYSCOLORCHANGE, WM_SETTINGCHANGE}), 0, 0);
        return;
      case 7:
        // As from another program: mouse messages far from where the mouse is.
        PostMessageW(mForm->Surface(), mChance.Between(WM_MOUSEMOVE, WM_MOUSEWHEEL), mChance.Any(),
                     mChance.Any());
        return;
      default:
        mForm->Invalidate();
        return mForm->Update();
    }
  }

  void Handle(int slot, const host::Event& event) {
    ++mTally.Events[event.Name];
    // Change comes by the dozen, and would leave no control standing.
    if (mHandlerDepth >= kDeepestHandler || !mChance.OneIn(event.Name == L"Change" ? 20 : 4)) return;
    ++mHandlerDepth;
    Script([&] { Misbehave(ComPtr(mSites[slot]), event); });
    --mHandlerDepth;
  }

  void Misbehave(const ComPtr<host::ActiveXControl>& site, const host::Event& event) {
    Note(event.Name);
    const Object item(event.Arguments.empty() ? nullptr : event[0].Object());
    const int choice = mChance.Below(120);
    if (choice < 25) {
      PullAway(*site.Get(), item, choice);
    } else if (choice < 40) {
      ChangeArgument(event);
    } else if (choice < 60) {
      mCaller.Abuse(item);
    } else if (choice < 65) {
      host::DispatchNextMessage();
    } else if (choice < 100) {
      Act();
    } else {
      LetMessagesThrough(*site.Get());
      // What the loop did may have taken the ground already.
      if (mChance.OneIn(2)) PullAway(*site.Get(), item, mChance.Below(25));
    }
  }

  // The item, its collection, the control or the form, by a choice below 25.
  void PullAway(host::ActiveXControl& site, const Object& item, int choice) {
    const Object control = site.Automation();
    if (choice < 15) {
      mCaller.Keep(item.Dispatch());
      control[L"VexoItems"].Call(L"Remove", (item ? item : mCaller.AnyItem(control)).Int(L"Index"));
    } else if (choice < 18) {
      (item && mChance.OneIn(2) ? item[L"SubItems"] : control[L"VexoItems"]).Call(L"Clear");
      if (!mChance.OneIn(4)) mCaller.Furnish(control);
    } else if (choice < 22) {
      control.Call(L"LoadTemplate", mCaller.AnyFile());
    } else if (choice < 24) {
      site.Remove();
    } else if (mChance.OneIn(3)) {
      mChance.OneIn(2) ? mForm->Close() : void(DestroyWindow(mForm->Handle()));
    }
  }

  // As a handler that lets messages through while the user goes on: DoEvents, a loop that waits for a
  // Stop button or a release, one of the form's messages or of keys only, or a message box.
  void LetMessagesThrough(const host::ActiveXControl& site) {
    // The timer goes on playing the user meanwhile, and in the end closes what is still open.
    const int ticks = std::exchange(mTicks, 0);
    if (mChance.OneIn(2)) SendBurst(mChance, Targets(site));
    if (mChance.OneIn(4)) {
      Note(L"a message box");
      ++mTally.Boxes;
      ShowBox(mForm->Handle(), mChance.Of(kBoxButtons));
    } else {
      const Loop loop{.Messages = mChance.Of({Only::Anything, Only::Anything, Only::TheForm, Only::Keys}),
                      .Hosted = mChance.OneIn(2),
                      .Waits = mChance.OneIn(2),
                      .Time = mChance.Of(kLoopTimes)};
      Note(L"a loop in a handler");
      ++mTally.Loops;
      const int stops = Stops();
      RunLoop(loop, mForm->Handle(), [&] { return Stops() != stops; });
    }
    mTicks = std::max(mTicks, ticks);
  }

  int Stops() { return mTally.Events[L"Click"] + mTally.Events[L"MouseUp"]; }

  void ChangeArgument(const host::Event& event) {
    if (event.Arguments.empty()) return;
    const size_t position = mChance.Below(event.Arguments.size());
    const VARTYPE type = event.Arguments[position].vt;
    if (type == (VT_BYREF | VT_DISPATCH)) {
      event.Set(position,
                position > 0 && mForm->Handle() ? mChance.Of(mForm->Controls())->Extender() : Object());
    } else if (type & VT_BYREF) {
      event.Set(position, mChance.Of({0, 1, -1, 32767}));
    }
  }

  static inline Round* sTicking = nullptr;

  Chance mChance;
  Caller mCaller;
  Tally& mTally;
  ComPtr<host::Form> mForm;
  std::array<ComPtr<host::ActiveXControl>, 2> mSites;
  ComPtr<IUnknown> mSaved;
  UINT_PTR mTimer = SetTimer(nullptr, 0, kTickInterval, Tick);
  int mTicks = 0;
  int mHandlerDepth = 0;
};

}  // namespace

void DriveAtRandom(int steps, unsigned seed) {
  const TempFolder folder;
  Tally tally;
  while (tally.Steps < steps) {
    BeginRound(seed);
    Round round(seed++, folder, tally);
    const int last = std::min(steps, tally.Steps + kStepsPerRound);
    do ++tally.Steps;
    while (round.Step() && tally.Steps < last);
  }
  std::printf(
      "%d steps: %d calls accepted, %d refused; %d bursts of input; in handlers %d loops and %d "
      "message boxes; and the events",
      tally.Steps, tally.Accepted, tally.Refused, tally.Bursts, tally.Loops, tally.Boxes);
  for (const auto& [name, count] : tally.Events) std::printf(" %ls %d", name.c_str(), count);
  std::printf("\n");
}

}  // namespace vexo::hostile
