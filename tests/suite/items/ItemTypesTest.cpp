// Hosts and templates know the types by number, so the numbers are what is checked here.
#include "items/ItemTypes.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

// The listed types that pass, as "100-102 105"; or all numbers that do.
std::string TypesWhere(const std::function<bool(int)>& passes, bool listedOnly = true) {
  // Turns a rule into text that can be compared at a glance. It tries 0 to 1999, and also asks
  // about the neighbours -1 and 2000 at the two ends. Listed types are tested first, so with
  // listedOnly the rule is never asked about a number no type has.
  const auto counts = [&](int type) { return (IsListedType(type) || !listedOnly) && passes(type); };
  std::string list;
  for (int type = 0; type < 2000; ++type) {
    if (!counts(type)) continue;
    // A number whose predecessor does not count opens a run, and the line below closes it. For
    // 100, 101, 102 and 105 this writes "100", then "-102", then " 105"; a run of one gets no
    // dash.
    if (!counts(type - 1)) list += (list.empty() ? "" : " ") + std::to_string(type);
    if (counts(type - 1) && !counts(type + 1)) list += "-" + std::to_string(type);
  }
  return list;
}

TEST(ItemTypes, Traits) {
  // Each row names a trait, the value looked for and the types that have it. Rows with false list
  // the types that lack the trait, so a new type without it belongs in those rows and one with it
  // does not.
  const std::tuple<bool ItemTraits::*, bool, const char*> cases[] = {
      {&ItemTraits::IsFullRow, true, "200-206 504-505 604-605 800-801 901"},
      {&ItemTraits::IsCheckable, true, "101-102 110-111 201-202 401-402 404-405 500-505 600-605 1000-1001"},
      {&ItemTraits::HasDropButton, true, "902 904 906-907 1203 1205-1206 1210 1408-1409 1500-1503"},
      {&ItemTraits::HotWhenSelected, false, "502-505 602-605 900-907"},
      {&ItemTraits::HasValue, true,
       "500-505 600-605 800-801 900-907 1102-1103 1200-1211 1400-1409 1500-1503"},
      {&ItemTraits::IsTabStop, true,
       "500-501 600-601 902-904 906-907 1102-1103 1204-1211 1301 1400-1409 1500-1503"},
      {&ItemTraits::IsGroupMember, true, "102 111 202 402 405 600-605 1000-1001"},
      {&ItemTraits::HasDropMenu, true, "105-107 112-113 203"},
      {&ItemTraits::IsSelectableType, false, "103-104 108 204-205 1100"},
      {&ItemTraits::IsHotTracked, true,
       "100-102 105-113 200-206 400-405 1103 1300 1400 1402 1404 1406 1408 1500 1502"},
      {&ItemTraits::CheckedLooksPressed, true, "101-102 105 110-112 201-202 401-402 404-405 1000-1001"},
      {&ItemTraits::SelectedImageAlways, false, "902-904 906-907 1102-1103 1301 1400-1409 1500-1503"},
      {&ItemTraits::IsEditable, true, "903-904 907 1204 1206-1208 1210-1211 1400-1407"},
  };
  for (const auto& [trait, value, types] : cases) {
    EXPECT_EQ(TypesWhere([&](int type) { return TraitsOf(type).*trait == value; }), types);
    // A number without a type has none of the traits, including those whose row lists the
    // exceptions. 114 and 1504 come right after listed runs, and the two extremes would show up an
    // index used without a range check.
    for (const int unlisted : {INT_MIN, -100, 0, 114, 1504, INT_MAX}) EXPECT_FALSE(TraitsOf(unlisted).*trait);
  }
}

// Passing false lets unlisted numbers in, which shows how far a rule reaches: 599 is taken as a
// check although the checkable types listed there end at 505. The two rules differ over 600 to
// 699, where Checked sets Value but Value does not set Checked.
TEST(ItemTypes, RulesOfRangesTakeInNumbersThatNoTypeHas) {
  EXPECT_EQ(TypesWhere(ValueSetsChecked, false), "101-102 110-111 401-402 404-405 500-599");
  EXPECT_EQ(TypesWhere(CheckedSetsValue, false), "101-102 110-111 401-402 404-405 500-699");
  EXPECT_EQ(TypesWhere([](int type) { return VerticalAlignmentOf(type) != vaCenter; }, false), "1000-1001");
  EXPECT_EQ(VerticalAlignmentOf(TabFlat), vaBottom);
}

TEST(ItemTypes, Defaults) {
  // One code may have several rows, one for each value. A type that is in none of them has some
  // other value or no default at all: 200 to 206, for example, appear in no FC row.
  const std::tuple<const wchar_t*, int, const char*> cases[] = {
      {L"AL", alCenter, "100-102 105-107 109-113 204-205 400-402 1101 1301"},
      {L"FC", kButtonText, "100-106 108-113 300-312 500-501 600-601 1102-1103 1300-1301 1400-1409 1500-1503"},
      {L"FC", kWindowText, "502-505 602-605 800-801 900-907 1000-1001 1100-1101 1200-1211"},
      {L"FC", kNoColor, "700-701 1104"},
      {L"BK", kButtonShadow, "1300"},
      {L"SK", kHighlight, "502-505 602-605 800-801 900-907 1200-1211"},
      {L"SC", kHighlight, "307-308 700-701"},
      {L"HC", 0xFF0000, "1000-1001 1101"},
      {L"HK", kHighlight, "200-206"},
      {L"VK", kNoColor, "307-308 700-701 1200-1211"},
      {L"VC", kNoColor, "900-901"},
      {L"VS", kWindowColor, "903-907 1204 1206-1208 1210-1211 1400-1409 1502-1503"},
      {L"VF", kWindowText, "1204 1206-1208 1210-1211 1400-1409 1502-1503"},
      {L"VF", kHighlightText, "902 1500-1501"},
  };
  for (const auto& [code, value, types] : cases) {
    // The default is optional, and an empty one equals no number. A type without a default is
    // therefore left out even where the value looked for is kNoColor, which is a default like any
    // other.
    EXPECT_EQ(TypesWhere([&](int type) { return TypeDefault(type, code) == value; }), types);
  }
  // A number without a type can still have a default, while a code that is not known gives none.
  // Callers must keep "no colour" and "no default" apart.
  EXPECT_EQ(TypeDefault(9999, L"VK"), kNoColor);
  EXPECT_EQ(TypeDefault(ToolDefault, L"XX"), std::nullopt);
}

}  // namespace
}  // namespace vexo
