// A timer without a window. It runs on the thread that started it, inside that thread's message loop.
#pragma once

#include "framework/Module.h"

namespace vexo {

class cTimer : Pinned {
 public:
  // `time` is called on every tick. It may stop, restart or destroy the timer.
  explicit cTimer(std::function<void()> time = {}) : mTime(std::move(time)) {}
  ~cTimer() { StopTimer(); }

  void SetTime(std::function<void()> time) { mTime = std::move(time); }
  void SetInterval(int milliseconds) { mInterval = std::max(milliseconds, 1); }
  // The delay before the first tick; 0 for the same as between the others.
  void SetFirstInterval(int milliseconds) { mFirstInterval = milliseconds; }

  void StartTimer();
  void StopTimer();
  bool IsRunning() const { return mTimerID != 0; }

 private:
  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD);
  void Run(int delay);
  void Tick();

  std::function<void()> mTime;
  int mInterval = 1000;
  int mFirstInterval = 0;
  UINT_PTR mTimerID = 0;
  bool mFirstTickPending = false;
  std::optional<ModuleLock> mLock;
};

}  // namespace vexo
