// Maltreats the control, then checks that it has left nothing behind:
//   hostile STEPS TEMPLATES SEED
// or takes a slow step and then hangs on purpose, to show what the watch tells of each:
//   hostile hang

#include <cstdio>

#include "host/Form.h"
#include "host/MessageLoop.h"
#include "tests/hostile/Caller.h"
#include "tests/hostile/Drivers.h"
#include "tests/hostile/Watch.h"
#include "tests/suite/Resources.h"

namespace vexo::hostile {
namespace {

// Longer than the interval of any timer of the control.
constexpr DWORD kQuietTime = 1500;
constexpr int kWarmUpSteps = 1000;
// What the system may still add to its caches. A leak grows with the run, and soon passes it.
constexpr int kLateCachedObjects = 24;
constexpr DWORD kShortPatience = 2000;
// Ends by itself, so that a watch that misses it fails its check rather than hanging it.
constexpr DWORD kHangTime = 60'000;

bool Expect(bool holds, const char* otherwise) {
  if (!holds) std::printf("FAILED: %s\n", otherwise);
  return holds;
}

bool TimerStillRuns() {
  MSG message;
  for (const DWORD start = GetTickCount(); GetTickCount() - start < kQuietTime; Sleep(10)) {
    if (PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) return true;
  }
  return false;
}

// The system unloads a server when its DllCanUnloadNow says yes.
bool Unload() {
  while (host::DispatchNextMessage()) continue;
  CoFreeUnusedLibrariesEx(0, 0);
  return !GetModuleHandleW(kServer);
}

// Hooks cannot be listed, but one that an unloaded server has left crashes when it is called.
void ProvokeHooks() {
  Note(L"a hook that was left behind");
  const auto form = Make<host::Form>();
  const auto edit = form->AddNative(L"EDIT", L"Text", {0, 0, 80, 20});
  form->Show();
  edit->Focus();
  keybd_event('A', 0, 0, 0);
  keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
  host::RunUntil([&] { return !edit->Text().empty(); }, kQuietTime);
  MSG message{};
  CallMsgFilterW(&message, MSGF_MENU);
}

// The system makes brushes, contexts, cursors and menu glyphs on first use, and keeps them.
void FillSystemCaches(unsigned seed) {
  std::printf("Warming up with ");
  for (int color = 0; color <= COLOR_MENUBAR; ++color) GetSysColorBrush(color);
  const std::array<WindowDC, 80> contexts;
  DriveAtRandom(kWarmUpSteps, ~seed);
  Unload();
}

bool Run(int steps, int templates, unsigned seed) {
  FillSystemCaches(seed);
  const int objects = LiveGdiObjects(), windows = LiveWindows();
  DriveAtRandom(steps, seed);
  LoadDamagedTemplates(templates, seed);
  Note(L"the last checks");
  const bool released =
      Expect(!TimerStillRuns(), "a timer still runs") && Expect(Unload(), "the server stays loaded");
  if (released) ProvokeHooks();
  const int objectsLeft = LiveGdiObjects() - objects, windowsLeft = LiveWindows() - windows;
  std::printf("Left behind: %d GDI objects, %d windows\n", objectsLeft, windowsLeft);
  return released && Expect(objectsLeft <= kLateCachedObjects && windowsLeft <= 0, "not all was given back");
}

// An edit box asks it where words end as it wraps its text: the hang lies under the box's own code.
__attribute__((noinline)) int CALLBACK HangOnPurpose(wchar_t*, int, int, int) {
  Sleep(kHangTime);
  return 0;
}

void HangInEditBox() {
  StartWatching(kShortPatience);
  Note(L"a slow step");
  // Past the patience, and done before the sampling that follows it.
  Sleep(kShortPatience * 7 / 5);
  Note(L"a hang on purpose");
  const UniqueWindow edit(CreateWindowExW(0, L"EDIT", L"Hung", WS_POPUP | WS_VISIBLE | ES_MULTILINE, 0, 0, 80,
                                          60, nullptr, nullptr, nullptr, nullptr));
  SendMessageW(edit.get(), EM_SETWORDBREAKPROC, 0, std::bit_cast<LPARAM>(&HangOnPurpose));
  SetWindowTextW(edit.get(), L"Words enough to wrap in a narrow box");
}

}  // namespace
}  // namespace vexo::hostile

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "hang") vexo::hostile::HangInEditBox();
  if (argc != 4) return EXIT_FAILURE;
  OleInitialize(nullptr);
  vexo::hostile::StartWatching();
  const bool passed = vexo::hostile::Run(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]));
  OleUninitialize();
  if (passed) std::printf("PASSED\n");
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
