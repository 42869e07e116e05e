/*
 * Polls the cursor on a timer and posts hover and leave messages to the one container that a
 * thread watches. Start changes the container and allows a new hover, Poll measures the rest, and
 * the timer runs until Stop names the current container.
 */
#include "input/HoverPoll.h"

#include "framework/Timer.h"
#include "framework/WindowHelpers.h"
#include "input/ModuleState.h"

namespace vexo::modAPI {
namespace {

constexpr int kPollInterval = 20;
constexpr UINT kDefaultHoverTime = 400;

UINT HoverTime() {
  UINT time = kDefaultHoverTime;
  SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &time, 0);
  return time;
}

class HoverPoll : Pinned {
 public:
  void Start(HWND container, UINT message) {
    // This precedes the early return because later messages of the same window must allow a new
    // hover. The posted hover itself must not, or a resting pointer would set it off repeatedly.
    if (message != WM_MOUSEHOVER) mHoverFired = false;
    if (container == mContainer) return;
    if (mContainer) PostMessageW(mContainer, WM_MOUSELEAVE, 0, 0);
    mContainer = container;
    mRestingSince.reset();
    mTimer.SetInterval(kPollInterval);
    mTimer.StartTimer();
  }

  void Stop(HWND container) {
    if (container != mContainer) return;
    mContainer = nullptr;
    mTimer.StopTimer();
  }

 private:
  bool IsInside(Point cursor) const {
    const HWND window = WindowFromPoint(cursor);
    return window &&
           (window == mContainer || window == Module().TipWindowHwnd || GetParent(window) == mContainer);
  }

  void Poll() {
    const Point cursor = CursorPos();
    if (std::exchange(mCursor, cursor) != cursor) {
      mRestingSince.reset();
    } else if (!mRestingSince && !mHoverFired) {
      mRestingSince = GetTickCount();
    }

    if (!IsInside(cursor)) {
      // With a hover time of 400 and a rest since 1000, the first poll after 1400 posts. The
      // unsigned difference survives a wrap of the tick count.
      PostMessageW(mContainer, WM_MOUSELEAVE, 0, 0);
    } else if (mRestingSince && GetTickCount() - *mRestingSince > HoverTime()) {
      PostMessageW(mContainer, WM_MOUSEHOVER, 0, Packed(GetCursorClientPos(mContainer)));
      mRestingSince.reset();
      mHoverFired = true;
    }
  }

  cTimer mTimer{[this] { Poll(); }};
  HWND mContainer = nullptr;
  Point mCursor;
  std::optional<DWORD> mRestingSince;
  bool mHoverFired = false;
};

}  // namespace

void StartHoverPoll(HWND container, UINT message) { PerThread<HoverPoll>().Start(container, message); }
void StopHoverPoll(HWND container) { PerThread<HoverPoll>().Stop(container); }

}  // namespace vexo::modAPI
