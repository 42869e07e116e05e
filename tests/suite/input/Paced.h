// Rows of input played twice, one at a time and in a burst, on a new form each time, to compare what
// each leaves: the events in order and the end that the row reads.
#pragma once

#include "framework/Timer.h"
#include "tests/suite/Fixture.h"

namespace vexo {

// The loops that a handler runs until nothing of their kind waits: DoEvents takes every message, the
// others only input, or only keys. Each is bounded, for one that never drains is a fault of its own.
enum class Loop { DoEvents, Input, Keys };

void RunLoop(Loop loop);
host::ActiveXControl::Handler Runs(Loop loop);
// Only its first call runs the handler: a loop in the first Click is what makes the rest wait.
host::ActiveXControl::Handler Once(host::ActiveXControl::Handler handler);
std::function<Strokes()> Keys(std::vector<int> keys);

// Once the input has been handled and nothing has happened for a while, a menu, message box, modal form
// or move loop that is still open is ended, and named: no input is left that would close it, and the test
// would hang.
class ModalWatch : Pinned {
 public:
  explicit ModalWatch(const EventLog& events);

  const std::string& LeftOpen() const { return mLeftOpen; }

 private:
  void Tick();

  const EventLog& mEvents;
  size_t mSeen = 0;
  DWORD mLastChange = GetTickCount();
  std::string mLeftOpen;
  cTimer mTimer{[this] { Tick(); }};
};

// What a run leaves: the events in order, and what the row reads at the end.
struct Outcome {
  Lines Events;
  std::string State;

  bool operator==(const Outcome&) const = default;
  friend void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "state \"" << outcome.State << "\", events " << testing::PrintToString(outcome.Events);
  }
};

// The same point either way.
Lines WithoutPoints(Lines lines);

enum class Pace { OneAtATime, Burst };

struct Row {
  const char* What;
  // Items, selection and handlers, on a new form.
  std::function<void()> SetUp;
  std::function<Strokes()> Input;
  std::function<std::string()> State;
  // What one at a time gives, known apart from the run so that a wrong reference cannot pass. No events
  // where only the end is known.
  Outcome Slow;
  // Gives the input in place of OneAtATime and Burst, for a row whose host fetches it in its own way.
  std::function<void(const Strokes&, Pace)> Give = {};
  // What a burst gives where it parts from one at a time while a handler loops: a key that waited reaches
  // the host posted, past the host's hook, and a key that no control takes passes a release that waits.
  // No events where only the end is compared.
  std::optional<Outcome> Burst = {};
};

class PacedTest : public BothWaysTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void AddList(std::initializer_list<const wchar_t*> keys);
  void Select(const wchar_t* key);
  // A press on the item whose release the control never sees, as when it came up over another window.
  void LeavePressOn(const wchar_t* key);
  // A window of the host's own, hidden until shown, that notes what is typed into it.
  ComPtr<host::Form> AddHostWindow();
  // A second control below the first, with its own items, and its events noted with "B:" in front.
  Object AddSecondList(std::initializer_list<const wchar_t*> keys);
  // On the screen, the middle of an item of a control in pixels whose top left corner is at `corner`, or of
  // the second control.
  static Point MiddleOn(const Object& item, Point corner);
  Point MiddleOnSecond(const Object& item) const;
  static std::string KeyOf(const Object& control);
  // Closes the windows that a row opened and undoes what else it changed.
  void CloseWindows();

  std::string Selected() const { return host::Narrow(SelectedKey()); }
  std::string ValueOf(const wchar_t* key) const { return host::Narrow(Item(key).Text(L"Value")); }
  HWND Container() const { return site->Handle() ? site->Handle() : form->Surface(); }
  HWND Editor() const { return FindWindowExW(Container(), nullptr, WC_EDITW, nullptr); }

  Outcome Play(const Row& row, Pace pace);
  // Each row must give, one at a time, what it says, and in a burst what it gave one at a time.
  void ExpectBurstAsSlow(std::span<const Row> rows);

  std::vector<ComPtr<host::Form>> windows;
  // Run, last first, once the row is over.
  std::vector<std::function<void()>> undo;
  HWND textBox = nullptr;
  ComPtr<host::ActiveXControl> second;
  // What reached the host's windows.
  std::string typed;
};

}  // namespace vexo
