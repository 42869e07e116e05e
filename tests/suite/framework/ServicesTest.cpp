// Timers, the enumerator and the window helpers.

#include "framework/Enumerator.h"
#include "framework/Error.h"
#include "framework/Timer.h"
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

TEST(Timer, TicksUntilItsHandlerDestroysIt) {
  int ticks = 0;
  std::unique_ptr<cTimer> timer;
  timer = std::make_unique<cTimer>([&] {
    // The handler throws on each tick, so reaching three shows that an exception does not stop the
    // timer. After the reset the lambda may be gone, and the throw touches none of its captures.
    if (++ticks == 3) timer.reset();
    throw Error(errInternal);
  });
  timer->SetInterval(1);
  timer->StartTimer();
  EXPECT_TRUE(WaitUntil([&] { return !timer; }));
  LetTimersRun();
  EXPECT_EQ(ticks, 3);
}

TEST(Timer, UsesItsFirstIntervalOnce) {
  int ticks = 0;
  cTimer timer([&] { ++ticks; });
  timer.SetFirstInterval(1);
  // The first wait is 1 ms and later ones an hour, so a second tick within the test would mean
  // that the first interval was used again.
  timer.SetInterval(3'600'000);
  timer.StartTimer();
  EXPECT_TRUE(WaitUntil([&] { return ticks > 0; }));
  LetTimersRun();
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(timer.IsRunning());
}

TEST(Enumerator, WalksSkipsAndClonesItsPlace) {
  const auto values = Query<IEnumVARIANT>(MakeEnumerator({1, 2, L"three"}).Get());
  EXPECT_EQ(values->Skip(1), S_OK);
  ComPtr<IEnumVARIANT> clone;
  ASSERT_EQ(values->Clone(&clone), S_OK);
  // The clone was taken after one step, so it must keep its place while the original runs to the
  // end. So large a count would wrap if it were simply added to the position.
  EXPECT_EQ(values->Skip(ULONG_MAX), S_FALSE);

  Variant got[3];
  ULONG fetched = 0;
  // Two of the three values asked for are left, hence S_FALSE with two fetched.
  EXPECT_EQ(clone->Next(3, got, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(got[1].AsText(), L"three");
  values->Reset();
  EXPECT_EQ(values->Next(1, &got[2], nullptr), S_OK);
  EXPECT_EQ(got[2].AsInt(), 1);
}

TEST(WindowHelpers, CarryAnyTextAndNegativePoints) {
  const UniqueWindow window(
      CreateWindowW(L"EDIT", L"", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(modAPI::GetWindowTextUni(window.get()), L"");
  modAPI::SetWindowTextUni(window.get(), L"\u03A9\u4E2D");
  EXPECT_EQ(modAPI::GetWindowTextUni(window.get()), L"\u03A9\u4E2D");
  // Each coordinate travels in 16 bits, so unpacking has to extend the sign: without that, -3
  // would come back as 65533.
  EXPECT_EQ(modAPI::PointOf(modAPI::Packed({-3, -400})), Point(-3, -400));
}

}  // namespace
}  // namespace vexo
