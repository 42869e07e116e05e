/*
 * Tests a collection whose elements are found by position or by a key that ignores case, and the
 * rules that tell the two apart in text and numbers. Positions count from 1, and after random
 * edits looking up by position, by key and by element has to agree.
 */
#include "framework/KeyedCollection.h"

#include <gtest/gtest.h>

#include <random>

#include "framework/ComObject.h"
#include "host/Object.h"

namespace vexo {
namespace {

class Element : public ComObject, public KeyedElement {};

TEST(KeyedCollection, KeysIgnoreCaseAndAreFreeAgainOnceGivenUp) {
  KeyedCollection<Element> elements;
  const auto first = Make<Element>();
  const auto second = Make<Element>();
  elements.Insert(0, *first.Get(), L"\u00e4rger");
  EXPECT_EQ(elements.Find(L"\u00c4RGER"), first.Get());
  EXPECT_THROW(elements.Insert(0, *second.Get(), L"\u00c4rger"), Error);
  EXPECT_THROW(elements.ChangeKey(*first.Get(), L"\u00c4rger"), Error);
  EXPECT_EQ(elements.Count(), 1);

  elements.ChangeKey(*first.Get(), L"");
  // Inserting at 0 appends, so this element stands at position 2 and is the one taken out below.
  // It keeps its key but no longer has a position.
  elements.Insert(0, *second.Get(), L"\u00c4rger");
  EXPECT_FALSE(elements.Find(L""));
  elements.Take(2);
  EXPECT_FALSE(elements.Find(L"\u00c4rger"));
  EXPECT_EQ(second->Key(), L"\u00c4rger");
  EXPECT_EQ(elements.PositionOf(*second.Get()), 0);
}

TEST(KeyedCollection, PositionsFollowRandomEdits) {
  KeyedCollection<Element> elements;
  std::mt19937 random(1);
  const auto any = [&] { return 1 + static_cast<int>(random() % elements.Count()); };
  for (int step = 0; step < 600; ++step) {
    // With fewer than two elements it always inserts, so the collection is never empty when a
    // random position is drawn.
    const int edit = elements.Count() < 2 ? 0 : random() % 5;
    if (edit <= 1) elements.Insert(random() % 40, *Make<Element>().Get(), std::to_wstring(step));
    if (edit == 2) elements.Take(any());
    if (edit == 3) elements.Move(any(), any());
    if (edit == 4) elements.Reorder(any(), elements.Count(), std::ranges::reverse);
    const int position = any();
    ASSERT_EQ(elements.PositionOf(*elements.Find(elements.At(position)->Key())), position);
  }
}

TEST(KeyedCollection, TellsPositionsFromKeys) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Numbers too large for an int
  // end at INT_MAX.
  const std::pair<const wchar_t*, int> positions[] = {
      {L"3", 3},    {L"-1", -1}, {L"0", 0},   {L"100", 100}, {L"99999999999", INT_MAX},
      {L"1.5", 2},  {L"2.5", 2}, {L"3.5", 4}, {L"0.5", 0},   {L"-1.5", -2},
      {L"-0.5", 0}, {L"0.1", 0},
  };
  for (const auto& [text, position] : positions)
    EXPECT_EQ(PositionInText(text), position) << host::Narrow(text);
  for (const wchar_t* key : {L"03", L"3x", L"+3", L" 3", L"3 ", L"-", L"-0", L"", L"2.", L"1.50", L".5",
                             L"1e2", L"1.0", L"1 .5", L"1,5", L"&H10", L"0.10000000000000001"}) {
    EXPECT_FALSE(PositionInText(key)) << host::Narrow(key);
  }

  // With three elements, 3.6 rounds to 4, which is past the end and becomes 0.
  const std::pair<double, int> numbers[] = {{1.5, 2}, {2.5, 2}, {0.4, 0}, {3.4, 3},
                                            {3.6, 0}, {-1, 0},  {NAN, 0}};
  for (const auto& [number, position] : numbers) EXPECT_EQ(PositionOfNumber(number, 3), position) << number;
}

}  // namespace
}  // namespace vexo
