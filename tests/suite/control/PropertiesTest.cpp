// The control's own properties, its errors and its life cycle.

#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

class PropertiesTest : public ControlTest {};

TEST_F(PropertiesTest, ANewControlHasItsDefaultsAndACopyOfTheAmbientFont) {
  formOptions.FontSize = 18;
  Reopen();
  const std::pair<const wchar_t*, int> defaults[] = {{L"BackColor", 0x80000005},
                                                     {L"BorderColor", 0x8000000C},
                                                     {L"ForeColor", 0x80000008},
                                                     {L"BackStyle", bkOpaque},
                                                     {L"CaptionStyle", csFlat},
                                                     {L"BorderStyle", bsDoubleLine},
                                                     {L"EdgeStyle", edLeftRightTopBottom},
                                                     {L"Orientation", orVertical},
                                                     {L"ScrollBarStyle", sbNormal},
                                                     {L"IndentSize", 16},
                                                     {L"TopIndex", 1},
                                                     {L"Enabled", -1},
                                                     {L"ShowTreeLines", -1},
                                                     {L"ShowFocusRect", -1},
                                                     {L"Redraw", -1},
                                                     {L"Sorted", 0}};
  for (const auto& [name, value] : defaults) EXPECT_EQ(ui.Int(name), value) << host::Narrow(name);
  EXPECT_EQ(ui.Text(L"Caption"), L"Vexo1");
  EXPECT_EQ(ui.Text(L"TabPos"), L"50%");

  EXPECT_NEAR(ui[L"Font"].Number(L"Size"), 18, 1);
  // Bold set on the control's font must not show on the form's font, which proves that the control
  // holds a copy.
  ui[L"Font"].Set(L"Bold", true);
  EXPECT_FALSE(Object(form->Font()).Bool(L"Bold"));
}

TEST_F(PropertiesTest, AValueOutOfRangeIsRefusedAndTheLastInRangeIsNot) {
  const struct {
    const wchar_t* name;
    int lowest;
    int highest;
  } ranges[] = {{L"BackStyle", 0, 2},      {L"BorderStyle", 0, 6},      {L"EdgeStyle", 0, 15},
                {L"CaptionStyle", 0, 4},   {L"CaptionAlignment", 0, 2}, {L"Orientation", 1, 2},
                {L"ScrollBarStyle", 0, 8}, {L"PlusMinusStyle", 0, 2},   {L"FontSource", 0, 3}};
  for (const auto& [name, lowest, highest] : ranges) {
    SCOPED_TRACE(host::Narrow(name));
    // Both ends are accepted first, which leaves the highest as the current value. The two refused
    // writes must not disturb it: BackStyle takes 0 and 2, raises 380 for -1 and 3, and still
    // reads 2.
    ui.Set(name, lowest).Set(name, highest);
    EXPECT_EQ(ErrorOf([&] { ui.Set(name, lowest - 1); }), 380);
    EXPECT_EQ(ErrorOf([&] { ui.Set(name, highest + 1); }), 380);
    EXPECT_EQ(ui.Int(name), highest);
  }
  EXPECT_EQ(ErrorOf([&] { ui.Set(L"IndentSize", -1); }), 380);
}

TEST_F(PropertiesTest, AnErrorIsRaisedOrAnEventOrInDesignModeNothing) {
  // The key looks like a placeholder in a message template. It has to appear in the description as
  // given, with nothing put in its place.
  const auto failure = FailureOf([&] { ui[L"ListImages"].Item(L"%2"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Number, 30003);
  EXPECT_EQ(failure->Source, L"KytVexoUI.VexoUI");
  EXPECT_EQ(failure->Description, L"Element \"Vexo1.ListImages\" not found in %2");

  // With EventOnError set, the refused value is reported by the Error event and the call itself
  // does not fail.
  ui.Set(L"EventOnError", true).Set(L"BackStyle", 3);
  EXPECT_EQ(events.Only({"Error"}), Lines{"Error(380,VexoUI,Invalid property value)"});

  formOptions.DesignMode = true;
  Reopen();
  events.Clear();
  // The bad value is written once before EventOnError is set and once after. In design mode
  // neither write may raise an event or change BackStyle.
  ui.Set(L"BackStyle", 3).Set(L"EventOnError", true).Set(L"BackStyle", 3);
  EXPECT_EQ(events.Count("Error"), 0);
  EXPECT_EQ(ui.Int(L"BackStyle"), bkOpaque);
}

TEST_F(PropertiesTest, AnEqualValueAsksForNoPaint) {
  Settle();
  const int before = site->Invalidations();
  for (const wchar_t* name : {L"BackColor", L"Caption", L"Orientation", L"IndentSize", L"InnerSpaceTop",
                              L"TabPos", L"Redraw", L"Enabled"}) {
    // Each property gets back the value just read from it, so an invalidation counted after this
    // would come from a write that changed nothing.
    ui.Set(name, ui.Get(name));
  }
  EXPECT_EQ(site->Invalidations(), before);
}

TEST_F(PropertiesTest, LengthsAreInTheContainersUnits) {
  formOptions.Scale = host::Units::Twips;
  Reopen();
  // A pixel is 15 twips here, so the default of 16 pixels reads as 240.
  EXPECT_EQ(ui.Int(L"IndentSize"), 240);
  // -7 twips is less than half a pixel and rounds to 0, so it is accepted, whereas -1 in pixels is
  // refused with 380.
  ui.Set(L"IndentSize", -7);
  EXPECT_EQ(ui.Int(L"IndentSize"), 0);

  LONG space = 100;
  // The setter writes the converted length back through its pointer: 100 twips are 6.67 pixels,
  // rounded to 7, and 7 pixels read back as 105 twips.
  ASSERT_EQ(Query<_VexoUI>(ui.Dispatch())->put_InnerSpaceTop(&space), S_OK);
  EXPECT_EQ(space, 7);
  EXPECT_EQ(ui.Int(L"InnerSpaceTop"), 105);
}

TEST_F(PropertiesTest, AFontIsCopiedAsFarAsItCanBeRead) {
  const Object font = Object::Create(L"StdFont").Set(L"Name", L"Arial").Set(L"Size", 14).Set(L"Italic", true);
  const Object row = Add(L"row", MiscInternetURL);
  const int height = RectOf(row).Height();
  ui.Set(L"Font", font);
  font.Set(L"Italic", false);
  EXPECT_TRUE(ui[L"Font"].Bool(L"Italic"));
  EXPECT_GT(RectOf(row).Height(), height);

  // The status font has to replace the 14 point font, which brings the row back to about its first
  // height.
  ui.Set(L"FontSource", fsUseSystemStatusFont);
  EXPECT_LT(RectOf(row).Height(), height + 5);
  EXPECT_EQ(ErrorOf([&] { ui.Set(L"Font", nullptr); }), 380);
}

TEST_F(PropertiesTest, SelectedItemAndSortedWorkOnTheTopLevelItems) {
  for (const wchar_t* key : {L"c", L"a", L"b"}) Add(key, ListItemDefault);
  ui.Set(L"Sorted", true);
  // Turning Sorted on reorders the items already present. NewItem still means the one added last,
  // b, and not the last in order.
  EXPECT_EQ(Item(1).Text(L"Key"), L"a");
  EXPECT_EQ(ui[L"NewItem"].Text(L"Key"), L"b");

  ui.Set(L"SelectedItem", Item(L"b"));
  EXPECT_EQ(events.Only({"Click"}), Lines{"Click(b)"});
  EXPECT_EQ(SelectedKey(), L"b");
  ui.Set(L"SelectedItem", nullptr);
  EXPECT_EQ(SelectedKey(), L"");
}

TEST_F(PropertiesTest, AssigningTheCollectionsOfAnotherControlCopiesThem) {
  AddImage(L"red", RGB(255, 0, 0));
  AddSub(Add(L"parent", ToolMenu), L"child", MenuDefault);
  const Object other = Object::Create(kControlProgId);
  other.Set(L"VexoItems", items).Set(L"ListImages", ui[L"ListImages"]);
  // The source is emptied before the checks, so what the other control finds is its own copy.
  // Exists finds child below parent, so it looks through sub items too.
  items.Call(L"Clear");
  EXPECT_TRUE(other[L"VexoItems"].Bool(L"Exists", L"child"));
  EXPECT_TRUE(other[L"ListImages"].Bool(L"Exists", L"red"));
  EXPECT_EQ(ErrorOf([&] { other.Set(L"VexoItems", nullptr); }), 380);
}

}  // namespace
}  // namespace vexo
