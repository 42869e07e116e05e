#include "framework/KeyTable.h"

#include <gtest/gtest.h>

#include <random>

namespace vexo {
namespace {

struct Keyed {
  std::wstring Name;
  const std::wstring& Key() const { return Name; }
};

// Numbered keys crowd together in the table, so removing one often has to close a gap in a long run.
TEST(KeyTable, FindsWhatIsLeftAfterRandomRemovals) {
  std::vector<Keyed> elements(3000);
  for (size_t index = 0; index < elements.size(); ++index)
    elements[index].Name = L"k" + std::to_wstring(index);
  KeyTable<Keyed> table;
  std::vector<bool> present(elements.size());
  std::mt19937 random(7);
  for (int step = 0; step < 20'000; ++step) {
    const size_t index = random() % elements.size();
    present[index] ? table.Remove(elements[index]) : table.Add(elements[index]);
    present[index] = !present[index];
  }
  // Another element under a key that is here takes nothing away.
  table.Remove(Keyed{elements[1].Name});
  for (size_t index = 0; index < elements.size(); ++index) {
    ASSERT_EQ(table.Find(UpperCase(elements[index].Name)), present[index] ? &elements[index] : nullptr)
        << index;
  }
  EXPECT_FALSE(table.Find(L"k3000"));
  EXPECT_FALSE(table.Find(L""));

  table.Clear();
  EXPECT_FALSE(table.Find(L"k1"));
  table.Remove(elements[1]);
  table.Add(elements[1]);
  EXPECT_EQ(table.Find(L"K1"), &elements[1]);
}

}  // namespace
}  // namespace vexo
