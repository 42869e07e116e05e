#include "framework/Timer.h"

#include "framework/Error.h"

namespace vexo {
namespace {

struct ModuleTimer {
  std::unordered_map<UINT_PTR, cTimer*> Timers;
};

auto& RunningTimers() { return PerThread<ModuleTimer>().Timers; }

}  // namespace

void cTimer::StartTimer() {
  mFirstTickPending = mFirstInterval != 0;
  Run(mFirstTickPending ? mFirstInterval : mInterval);
}

void cTimer::StopTimer() {
  if (!IsRunning()) return;
  KillTimer(nullptr, mTimerID);
  RunningTimers().erase(std::exchange(mTimerID, 0));
  mLock.reset();
}

void cTimer::Run(int delay) {
  StopTimer();
  mTimerID = SetTimer(nullptr, 0, delay, TimerProc);
  if (!IsRunning()) return;
  mLock.emplace();
  RunningTimers()[mTimerID] = this;
}

void cTimer::Tick() {
  if (std::exchange(mFirstTickPending, false)) Run(mInterval);
  const auto time = mTime;  // the handler may destroy the timer
  if (time) time();
}

void CALLBACK cTimer::TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  const ModuleLock lock;
  Quietly([&] {
    const auto found = RunningTimers().find(id);
    if (found != RunningTimers().end()) return found->second->Tick();
    KillTimer(nullptr, id);
  });
}

}  // namespace vexo
