/*
 * Checks, through a live control, how items share one checked, expanded or selected state and
 * which events report a change. The tests set states by property, then click or press keys and
 * compare both the events taken from the log and the keys of the items that hold the state.
 * Handlers that cancel show that a refused change leaves the earlier state as it was.
 */
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

class SelectionTest : public ControlTest {
 protected:
  // The keys of the items for which a property is true, run together.
  static std::wstring KeysWith(const Object& collection, const wchar_t* property) {
    std::wstring keys;
    for (const Object& item : collection.Each()) keys += item.Bool(property) ? item.Text(L"Key") : L"";
    return keys;
  }
};

// From e the group reaches back over the deeper d to c and ends at b, which is less indented; the
// separator ends it on the other side. So e clears c alone, and a, b, d and f keep their checks. A
// second click on e changes nothing, for an option is not unchecked by clicking.
TEST_F(SelectionTest, AnOptionGroupSpansDeeperItemsAndEndsAtAnyOther) {
  const std::tuple<const wchar_t*, VexoItemType, int> rows[] = {
      {L"a", OptionDefault, 1}, {L"b", OptionDefault, 0}, {L"c", OptionDefault, 1}, {L"d", OptionDefault, 2},
      {L"e", OptionDefault, 1}, {L"-", ToolSeparator, 1}, {L"f", OptionDefault, 1}};
  for (const auto& [key, type, indent] : rows) Add(key, type).Set(L"Indent", indent);
  for (const wchar_t* key : {L"a", L"b", L"c", L"d", L"f"}) Item(key).Set(L"Checked", true);
  EXPECT_EQ(KeysWith(items, L"Checked"), L"abcdf");

  const auto clickE = [&] {
    events.Clear();
    Click({30, MiddleOf(Item(L"e")).y});
    return events.Take({"Change", "Click"});
  };
  EXPECT_EQ(clickE(), (Lines{"Change(e,Checked)", "Change(c,Checked)", "Click(e)"}));
  EXPECT_EQ(clickE(), Lines{"Click(e)"});
  EXPECT_EQ(KeysWith(items, L"Checked"), L"abdef");
}

TEST_F(SelectionTest, SubItemsFormGroupsAmongThemselves) {
  const Object top = Add(L"top", OptionDefault).Set(L"Checked", true);
  AddSub(top, L"x", MenuGroup).Set(L"Checked", true);
  AddSub(top, L"y", MenuGroup).Set(L"Checked", true);
  EXPECT_EQ(KeysWith(top[L"SubItems"], L"Checked"), L"y");
  EXPECT_TRUE(top.Bool(L"Checked"));
}

TEST_F(SelectionTest, AnAccordionOpensOneHeaderUnlessTheHostCancels) {
  for (const wchar_t* key : {L"a", L"b", L"c"}) Add(key, GroupHeaderObject);
  const auto click = [&](const wchar_t* key) {
    Click(RectOf(Item(key)).TopLeft() + Point(40, 6));
    return events.Take({"BeforeExpand", "Expand", "BeforeCollapse", "Collapse", "Click"});
  };
  EXPECT_EQ(click(L"c"), (Lines{"BeforeExpand(c,False)", "Expand(c)", "Click(c)"}));
  EXPECT_EQ(click(L"c"), Lines{"Click(c)"});
  EXPECT_EQ(KeysWith(items, L"Expanded"), L"c");

  // The host is asked before the open header closes, so a refusal for b leaves c open.
  events.On("BeforeExpand", [](const Event& event) { event.Cancel(); });
  EXPECT_EQ(click(L"b"), (Lines{"BeforeExpand(b,False)", "Click(b)"}));
  EXPECT_EQ(KeysWith(items, L"Expanded"), L"c");
}

TEST_F(SelectionTest, StepsPassOverWhatCannotBeSelectedAndRaiseClick) {
  AddMany(6, ListItemDefault);
  for (const int index : {2, 5, 6}) Item(index).Set(L"Enabled", false);
  Click(Item(1));
  events.Clear();
  // Down passes over 2 to 3, Page Down stops at 4 because 5 and 6 are disabled, and Page Up
  // returns to 1. The second Down and the Up find nowhere to go and raise no Click.
  for (const int key : {VK_DOWN, VK_NEXT, VK_DOWN, VK_PRIOR, VK_UP}) keyboard::Press(key);
  EXPECT_EQ(events.Take({"Click"}), (Lines{"Click(i3)", "Click(i4)", "Click(i1)"}));
}

}  // namespace
}  // namespace vexo
