/*
 * Pins down the value rules that differ from plain C++: rounding, reading numbers out of text, and
 * comparing or converting variants. Each test is a table or list of inputs with exact results and
 * needs no window or control.
 */
#include <gtest/gtest.h>

#include "framework/Error.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "framework/Variant.h"

namespace vexo {
namespace {

TEST(Numbers, HalvesGoToTheEvenNeighbourAndNothingOverflows) {
  // Ties go to the even side, so 22.5 gives 22 while 23.5 gives 24. Values outside int stop at its
  // ends, and NAN becomes 0.
  const std::pair<double, int> cases[] = {{22.5, 22},      {23.5, 24},       {-0.5, 0}, {-1.5, -2},
                                          {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToEven(value), rounded) << value;
  EXPECT_EQ(RoundDown(-2.5), -3);
}

TEST(Text, ValReadsTheLeadingNumber) {
  // Blanks inside a number are skipped, so " -2 0x" reads as -20 and stops at the x. Hexadecimal
  // of eight digits is taken as a signed 32-bit value: 8000000F is 2147483663 - 4294967296 =
  // -2147483633. Text without a leading number gives 0.
  const std::pair<const wchar_t*, double> cases[] = {{L"40.5%", 40.5},
                                                     {L" -2 0x", -20},
                                                     {L"+3", 3},
                                                     {L"&HFF00&", 0xFF00},
                                                     {L"&h8000000F", -2147483633},
                                                     {L"1e2", 100},
                                                     {L"abc", 0},
                                                     {L"inf", 0},
                                                     {L"", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(Val(text), value) << testing::PrintToString(text);
}

TEST(Variant, ComparesAndConvertsByTheAutomationRules) {
  // An empty variant equals both the empty text and zero, whereas a number and a text differ even
  // when they read the same.
  EXPECT_TRUE(Variant().Equals(L""));
  EXPECT_TRUE(Variant().Equals(0));
  EXPECT_TRUE(Variant(2).Equals(2.0));
  EXPECT_FALSE(Variant(2).Equals(L"2"));
  EXPECT_FALSE(Variant(L"a").Equals(L"A"));
  EXPECT_EQ(Variant(true).ToText(), L"True");
  EXPECT_EQ(Variant(L"tRUE").AsBool(), true);
  // Text that is no truth value yields nullopt, while asking a missing argument for its text
  // throws; callers have to handle the two differently.
  EXPECT_EQ(Variant(L"maybe").AsBool(), std::nullopt);
  EXPECT_THROW(Variant::Missing().ToText(), Error);
}

}  // namespace
}  // namespace vexo
