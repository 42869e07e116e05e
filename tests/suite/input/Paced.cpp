/*
 * Plays each row of input on a newly built form, once one at a time and once in a burst, and
 * compares the logged events and the end state. ExpectBurstAsSlow calls Play twice a row; Play
 * sets the form up and fetches the input before it clears the log, so that what the setup raised
 * is not compared. While the input is given, a ModalWatch ends what stays open and its notes go
 * into the state, which makes such a run differ. CloseWindows empties its lists as it works, so a
 * second call from TearDown repeats nothing.
 */
#include "tests/suite/input/Paced.h"

#include <ranges>

#include "host/MessageLoop.h"

namespace vexo {

void RunLoop(Loop loop) {
  constexpr int kMostMessages = 500;
  const auto next = [loop] {
    if (loop == Loop::DoEvents) return host::DispatchNextMessage();
    const bool keys = loop == Loop::Keys;
    MSG message;
    // A range of 0 to 0 filters nothing by number, so for Input it is PM_QS_INPUT that keeps
    // posted messages and paints in the queue. For Keys the range alone does the choosing, from
    // any window of the thread.
    if (!PeekMessageW(&message, nullptr, keys ? WM_KEYFIRST : 0, keys ? WM_KEYLAST : 0,
                      PM_REMOVE | (keys ? 0 : PM_QS_INPUT))) {
      return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
  };
  // The count is tested before the next message is taken, so after 500 the rest stays in the
  // queue.
  for (int count = 0; count < kMostMessages && next(); ++count) {
  }
}

host::ActiveXControl::Handler Runs(Loop loop) {
  return [loop](const Event&) { RunLoop(loop); };
}

host::ActiveXControl::Handler Once(host::ActiveXControl::Handler handler) {
  // Copies of a std::function copy what it captured, so the flag is shared through a pointer and
  // holds for all of them. It is set before the handler runs: an event that arrives while the
  // handler loops must not enter it again.
  return [handler, done = std::make_shared<bool>(false)](const Event& event) {
    if (!std::exchange(*done, true)) handler(event);
  };
}

std::function<Strokes()> Keys(std::vector<int> keys) {
  return [keys] { return keyboard::Presses(keys); };
}

namespace {

// A window shown modal, as a form of the host's own: its owner is disabled meanwhile.
BOOL CALLBACK NoteModal(HWND window, LPARAM found) {
  const HWND owner = GetWindow(window, GW_OWNER);
  if (IsWindowVisible(window) && owner && !IsWindowEnabled(owner)) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  return TRUE;
}

}  // namespace

ModalWatch::ModalWatch(const EventLog& events) : mEvents(events) {
  mTimer.SetInterval(100);
  mTimer.StartTimer();
}

void ModalWatch::Tick() {
  constexpr DWORD kQuiet = 2000;
  const size_t seen = mEvents.All().size();
  // The high word tells what waits in the queue now, so input not yet taken counts as activity
  // even when no event has been logged.
  if (seen != mSeen || HIWORD(GetQueueStatus(QS_INPUT))) {
    mSeen = seen;
    mLastChange = GetTickCount();
    return;
  }
  // The unsigned difference stays right when the tick count wraps to zero.
  if (GetTickCount() - mLastChange < kQuiet) return;
  // The quiet time starts over, so what is ended here has two more seconds to unwind before
  // anything else is ended.
  mLastChange = GetTickCount();
  if (IsMenuOpen()) {
    mLeftOpen += "a menu ";
    EndMenu();
  }
  // This is the window class of the system's dialogs, message boxes among them. EndDialog makes
  // the waiting call return with IDABORT.
  for (const HWND box : VisibleWindows(L"#32770")) {
    mLeftOpen += "a message box ";
    EndDialog(box, IDABORT);
  }
  std::vector<HWND> modal;
  // Gathered first and hidden afterwards, so that no window changes while the system enumerates.
  EnumThreadWindows(GetCurrentThreadId(), NoteModal, reinterpret_cast<LPARAM>(&modal));
  for (const HWND window : modal) {
    mLeftOpen += "a modal form ";
    ShowWindow(window, SW_HIDE);
  }
  // The system's loop that moves or sizes a window ends with Esc, and takes its keys from the queue.
  GUITHREADINFO thread{};
  // GetGUIThreadInfo fails unless the size is filled in.
  thread.cbSize = sizeof thread;
  if (GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMOVESIZE)) {
    mLeftOpen += "a move loop ";
    PostMessageW(thread.hwndMoveSize ? thread.hwndMoveSize : thread.hwndCapture, WM_KEYDOWN, VK_ESCAPE, 0);
  }
}

Lines WithoutPoints(Lines lines) {
  for (std::string& line : lines) {
    // For "B:MouseUp(...)" the name starts at 2, where the search below must find it, and
    // "B:MouseUp" is left. A match further on, inside the arguments, does not count.
    const size_t name = line.find_first_not_of("AB:");  // past the prefix of another control
    if (line.find("MouseDown(") == name || line.find("MouseUp(") == name) line.erase(line.find('('));
  }
  return lines;
}

void PacedTest::SetUp() {
  BothWaysTest::SetUp();
  MakePlain();
  ui.Set(L"Orientation", orVertical);
}

// The row's windows and undo steps go first, while the form they may refer to still stands.
void PacedTest::TearDown() {
  CloseWindows();
  BothWaysTest::TearDown();
}

void PacedTest::AddList(std::initializer_list<const wchar_t*> keys) {
  for (const wchar_t* key : keys) Add(key, ListItemDefault);
}

void PacedTest::Select(const wchar_t* key) {
  Focus();
  Item(key).Set(L"Selected", true);
  Settle();
}

// The message is sent straight to the window, so it has been handled on return, while the real
// button was never down and thus brings no release.
void PacedTest::LeavePressOn(const wchar_t* key) {
  MoveTo(Item(key));
  SendMessageW(Container(), WM_LBUTTONDOWN, MK_LBUTTON,
               modAPI::Packed(modAPI::GetCursorClientPos(Container())));
}

ComPtr<host::Form> PacedTest::AddHostWindow() {
  const auto window = Make<host::Form>(
      host::FormOptions{.Position = Rect::At({600, 450}, 120, 80), .Frame = host::Border::None});
  window->OnMessage([this](HWND, UINT message, WPARAM character, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CHAR) typed += static_cast<char>(character);
    return std::nullopt;
  });
  windows.push_back(window);
  // All host windows write to the same text, so opening another forgets what was typed before.
  typed.clear();
  return window;
}

Object PacedTest::AddSecondList(std::initializer_list<const wchar_t*> keys) {
  second = AddControl(L"Vexo2", Rect::At({23, 230}, 300, 150));
  events.Watch(*second.Get(), "B:");
  const Object other = second->Automation();
  other.Set(L"BorderStyle", bsNone).Set(L"CaptionStyle", csNone).Set(L"Orientation", orVertical);
  // The key serves as the caption too.
  for (const wchar_t* key : keys) other[L"VexoItems"].Call(L"Add", 0, key, key, ListItemDefault);
  return other;
}

// An item at 10, 20 that is 100 by 20, in a control whose corner is at 200, 100, gives 260, 130.
Point PacedTest::MiddleOn(const Object& item, Point corner) {
  const auto pixels = [&](const wchar_t* member) { return RoundToEven(item.Number(member)); };
  return corner + Rect::At({pixels(L"Left"), pixels(L"Top")}, pixels(L"Width"), pixels(L"Height")).Middle();
}

Point PacedTest::MiddleOnSecond(const Object& item) const { return MiddleOn(item, second->ToScreen({0, 0})); }

std::string PacedTest::KeyOf(const Object& control) {
  const Object selected = control[L"SelectedItem"];
  return selected ? host::Narrow(selected.Text(L"Key")) : "none";
}

void PacedTest::CloseWindows() {
  // The list is emptied before the first window closes, so a call that comes in meanwhile finds
  // nothing to close twice.
  for (const auto& window : std::exchange(windows, {})) window->Close();
  for (const auto& step : std::exchange(undo, {}) | std::views::reverse) step();
  Settle();
}

Outcome PacedTest::Play(const Row& row, Pace pace) {
  // The framework sets up once for a test, but a test plays many rows twice, so each run calls
  // this itself.
  SetUp();
  row.SetUp();
  // Asked for after the row's setup, when the items that the input may aim at exist.
  const Strokes input = row.Input();
  LetTimersRun();
  events.Clear();
  std::string leftOpen;
  {
    const ModalWatch watch(events);
    if (row.Give) {
      row.Give(input, pace);
    } else {
      (pace == Pace::OneAtATime ? OneAtATime : Burst)(input);
    }
    LetTimersRun();
    // Copied out, for the watch and its text end with this block.
    leftOpen = watch.LeftOpen();
  }
  // Taken before the cleanup, whose own events and changes are no part of the outcome.
  Outcome outcome{WithoutPoints(events.All()), row.State()};
  if (!leftOpen.empty()) outcome.State += "; left open: " + leftOpen;
  // Closing must not run the row's handlers.
  events.ForgetHandlers();
  CloseWindows();
  return outcome;
}

void PacedTest::ExpectBurstAsSlow(std::span<const Row> rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.What);
    const Outcome slow = Play(row, Pace::OneAtATime);
    if (!row.Slow.Events.empty()) {
      EXPECT_EQ(slow.Events, row.Slow.Events) << "one at a time";
    }
    EXPECT_EQ(slow.State, row.Slow.State) << "one at a time";
    const Outcome burst = Play(row, Pace::Burst);
    if (!row.Burst) {
      // Compared with what the slow run really gave, so events count here even where the row
      // states none.
      EXPECT_EQ(burst, slow) << "in a burst";
    } else if (row.Burst->Events.empty()) {
      EXPECT_EQ(burst.State, row.Burst->State) << "in a burst";
    } else {
      EXPECT_EQ(burst, *row.Burst) << "in a burst";
    }
  }
}

}  // namespace vexo
