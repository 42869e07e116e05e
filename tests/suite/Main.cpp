// Runs the suite in one OLE apartment, under a watchdog that names a test that hangs.

#include <gtest/gtest.h>

#include "framework/Platform.h"

namespace vexo {
namespace {

// The callback runs on a thread of the default timer queue, so it fires even while the test's own
// thread is stuck.
class Watchdog : public testing::EmptyTestEventListener {
  static constexpr DWORD kLimit = 90'000;

  static void CALLBACK Bite(void* subject, BOOLEAN) {
    const auto* test = static_cast<const testing::TestInfo*>(subject);
    std::printf("[  HUNG    ] %s.%s\n", test->test_suite_name(), test->name());
    // TerminateProcess flushes no stdio buffers, so without this the name of the test could be
    // lost when the output goes to a file or pipe.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 2);
  }

  void OnTestStart(const testing::TestInfo& test) override {
    // A period of 0 makes the timer fire once, 90 seconds after this test started.
    CreateTimerQueueTimer(&mTimer, nullptr, Bite, const_cast<testing::TestInfo*>(&test), kLimit, 0, 0);
  }
  void OnTestEnd(const testing::TestInfo&) override { DeleteTimerQueueTimer(nullptr, mTimer, nullptr); }

  HANDLE mTimer = nullptr;
};

}  // namespace
}  // namespace vexo

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new vexo::Watchdog);
  OleInitialize(nullptr);
  const int status = RUN_ALL_TESTS();
  OleUninitialize();
  return status;
}
