/*
 * Saves the control to template files, loads them back and copies items and images, then checks
 * that nothing is lost and that unusable input changes nothing. The value tables are both applied
 * and compared, so SetEverything, ExpectEverything and the stored design.vxt have to stay in step.
 * Files are either saved by the control or put together field by field with Bag and Design, whose
 * bytes the fixture writes to its temporary folder before loading. A load raises Click events, so
 * one case acts from inside a handler while the load is still running.
 */
#include "framework/Files.h"
#include "framework/PropertyBag.h"
#include "items/VexoItems.h"
#include "tests/suite/Images.h"
#include "tests/suite/TestFiles.h"

namespace vexo {
namespace {

using Values = std::vector<std::pair<const wchar_t*, Variant>>;

// clang-format off
const Values kControlValues = {
    {L"BackColor", 0xF0FFFF}, {L"BorderColor", 0x102030}, {L"ForeColor", 0x800000}, {L"BackStyle", 1},
    {L"BorderStyle", 5}, {L"Caption", L"Gr\u00FC\u00DFe \u4E16"}, {L"CaptionAlignment", 2}, {L"CaptionStyle", 4},
    {L"EdgeStyle", 7}, {L"EventOnError", true}, {L"FontSource", 1}, {L"IndentSize", 30}, {L"Orientation", 1},
    {L"InnerSpaceLeft", 15}, {L"InnerSpaceTop", 30}, {L"InnerSpaceRight", 45}, {L"InnerSpaceBottom", 60},
    {L"OuterSpaceLeft", 60}, {L"OuterSpaceTop", 45}, {L"OuterSpaceRight", 30}, {L"OuterSpaceBottom", 15},
    {L"PlusMinusStyle", 2}, {L"ScrollBarStyle", 6}, {L"ShowFocusRect", false}, {L"ShowTreeLines", true},
    {L"Sorted", true}, {L"TabPos", 75}, {L"Enabled", false}};

// Image and DisabledImage name a picture by key, HotImage and SelectedImage by number, so both
// kinds of reference have to survive.
const Values kItemValues = {
    {L"ItemType", 502}, {L"Caption", L"&All"}, {L"Indent", 2}, {L"Checked", true}, {L"Description", L"about"},
    {L"Enabled", false}, {L"Expanded", false}, {L"Visibility", 2}, {L"Shortcut", L"Ctrl+S"}, {L"Tag", 2.5},
    {L"ToolTipText", L"tip"}, {L"Value", L"7"}, {L"Width", 90}, {L"Height", 45}, {L"Alignment", 1},
    {L"Image", L"square"}, {L"HotImage", 2}, {L"SelectedImage", 3}, {L"DisabledImage", L"icon"},
    {L"Bold", true}, {L"Italic", true}, {L"UnderLine", true}, {L"HotBold", true}, {L"HotItalic", true},
    {L"HotUnderline", true}, {L"SelectedBold", true}, {L"SelectedItalic", true}, {L"SelectedUnderline", true},
    {L"HandPointer", true}, {L"HotTrackSelect", true}, {L"ForeColor", 0}, {L"BackColor", 2},
    {L"HotForeColor", 3}, {L"HotBackColor", 4}, {L"SelectedForeColor", 5}, {L"SelectedBackColor", -1},
    {L"ValueForeColor", 7}, {L"ValueBackColor", 8}, {L"ValueSelectedForeColor", 9},
    {L"ValueSelectedBackColor", 10}, {L"AreaBackColor", 11}, {L"HotAreaBackColor", 12}};

// Weight 600 lies between normal, 400, and bold, 700, so it would be lost if the font were kept
// with a mere bold flag.
const Values kFontValues = {
    {L"Name", L"Liberation Serif"}, {L"Size", 13.5}, {L"Weight", 600}, {L"Charset", 204}, {L"Italic", true},
    {L"Underline", true}, {L"Strikethrough", true}};
// clang-format on

void Apply(const Object& object, const Values& values) {
  for (const auto& [name, value] : values) object.Set(name, value);
}

void ExpectValues(const Object& object, const Values& values) {
  // Compared as text, so a number that was set matches whether the property answers with a number
  // or a string.
  for (const auto& [name, value] : values) EXPECT_EQ(object.Text(name), value.ToText()) << host::Narrow(name);
}

// A font object answers with the face and character set that the system found for it.
void ExpectFont(const Object& font) {
  const Object expected = Object::Create(L"StdFont");
  Apply(expected, kFontValues);
  for (const auto& [name, value] : kFontValues) EXPECT_EQ(font.Text(name), expected.Text(name));
}

PropertyBag Bag(const Values& values) {
  PropertyBag bag;
  for (const auto& [name, value] : values) bag.Write(name, value);
  return bag;
}

PropertyBag Design(const Values& values, PropertyBag::List records = {}) {
  PropertyBag bag = Bag(values);
  // The loader wants this field to be 1; a bag with 2 is among the refused cases below.
  bag.Write(L"VexoUI", short{1});
  bag.WriteList(L"LC", std::move(records));
  return bag;
}

class TemplateTest : public ControlTest {
 protected:
  bool Save() { return ui.Bool(L"SaveTemplate", path); }
  bool Load() { return ui.Bool(L"LoadTemplate", path); }
  // A false result may also mean that the file could not be written, as the load is then not
  // tried.
  bool Load(const std::vector<uint8_t>& bytes) { return ReplaceWholeFile(path, bytes) && Load(); }

  void SaveAndLoadInNewControl() {
    ASSERT_TRUE(Save());
    // The new control starts from its defaults, so whatever matches afterwards came out of the
    // file. A failed ASSERT leaves this helper but not the calling test.
    Reopen();
    ASSERT_TRUE(Load());
  }

  std::string CheckedStates() const {
    std::string states;
    for (const Object& item : items.Each()) states += item.Bool(L"Checked") ? 'x' : '-';
    return states;
  }

  // Also what tests/fixtures/design.vxt holds.
  void SetEverything() {
    ui.Set(L"ImageWidth", 16).Set(L"ImageHeight", 16);
    const Object images = ui[L"ListImages"].Set(L"MaskColor", kPureGreen);
    // The strip of two colours becomes two images, square and square2. The second is wholly in the
    // mask colour, so ExpectEverything looks for the background to show through it.
    images.Call(L"Add", 0, L"square", StripPicture({kPureBlue, kPureGreen}));
    Object(images.Call(L"Add", 0, L"icon", FixturePath(L"square.ico"))).Set(L"Tag", 42);
    const Object item = Add(L"all", ToolDefault);
    Apply(item, kItemValues);
    Apply(AddSub(AddSub(item, L"child", MenuPopup), L"grandchild", MenuDefault), kItemValues);
    Apply(ui, kControlValues);
    Apply(ui[L"Font"], kFontValues);
  }

  void ExpectEverything() {
    ExpectValues(ui, kControlValues);
    ExpectFont(ui[L"Font"]);
    ASSERT_EQ(KeyList(items), L"all");
    ExpectValues(Item(1), kItemValues);
    ExpectValues(Item(1)[L"SubItems"].Item(L"child")[L"SubItems"].Item(L"grandchild"), kItemValues);
    const Object images = ui[L"ListImages"];
    ASSERT_EQ(KeyList(images), L"square,square2,icon");
    EXPECT_EQ(images.Color(L"MaskColor"), kPureGreen);
    EXPECT_EQ(images.Item(3).Int(L"Tag"), 42);
    EXPECT_EQ(LookOf(images.Item(1)).Count(kPureBlue), 16 * 16);
    EXPECT_EQ(LookOf(images.Item(2)).At(8, 8), kImageGround);
    EXPECT_EQ(LookOf(images.Item(3)).BoundsOf(kPureRed), (Rect{4, 4, 12, 12}));
  }

  // Must stay above path, whose initializer uses it; members are built in the order of
  // declaration.
  TempFolder folder;
  const std::wstring path = folder.Path(L"design.vxt");
};

TEST_F(TemplateTest, KeepsEveryPropertyItemAndImage) {
  SetEverything();
  SaveAndLoadInNewControl();
  ExpectEverything();
}

TEST_F(TemplateTest, ReadsAFileOfTheFirstVersion) {
  // This item and image must be gone after the load, as ExpectEverything compares the complete key
  // lists.
  Add(L"old", ToolDefault);
  AddImage(L"old", kPureRed, 8);
  ASSERT_TRUE(ui.Bool(L"LoadTemplate", FixturePath(L"design.vxt")));
  ExpectEverything();
}

TEST_F(TemplateTest, ALoadedControlLooksTheSame) {
  ui[L"ListImages"].Set(L"UseMaskColor", false);
  ui[L"ListImages"].Call(L"Add", 0, L"", FixturePath(L"square.ico"));
  AddImage(L"", RGB(77, 130, 201));
  int number = 0;
  for (const VexoItemType type : {ToolDefault, PropertyGroup, PropertyEdit, CheckDefault, MiscInternetURL}) {
    Add(L"", type, L"Item").Set(L"Image", 1 + ++number % 2);
  }
  const Screenshot before = Capture();
  const auto other = AddControl(L"Other", Rect::At({330, 17}, 50, 50));
  other->Automation()[L"ListImages"].Call(L"Add", 0, L"", SolidPicture(kPureBlue, 24, 24));
  // Set after the first capture. The loaded control has to show its own saved pictures again and
  // not the blue ones of the other control.
  ui.Set(L"ExternalImageList", other->Automation());
  SaveAndLoadInNewControl();
  EXPECT_EQ(Capture().Difference(before), Rect{});
}

TEST_F(TemplateTest, RestoresExactlyTheCheckedStatesWithTheirClicks) {
  Add(L"a", OptionDefault).Set(L"Checked", true);
  // The indent keeps b out of the option group of a, so both can be checked at once.
  Add(L"b", OptionDefault).Set(L"Indent", 1).Set(L"Checked", true);
  Add(L"c", ToolButtonGroup).Set(L"Value", 1);
  // Value says "0" while Checked is true. A load that worked out one from the other would lose one
  // of them.
  Add(L"d", ToolDefault).Set(L"Value", L"0").Set(L"Checked", true).Set(L"ItemType", ToolCheck);
  ASSERT_EQ(CheckedStates(), "xxxx");
  ASSERT_TRUE(Save());
  events.Clear();
  ASSERT_TRUE(Load());
  EXPECT_EQ(CheckedStates(), "xxxx");
  EXPECT_EQ(Item(L"d").Text(L"Value"), L"0");
  EXPECT_EQ(events.Only({"Click"}), (Lines{"Click(a)", "Click(b)", "Click(d)"}));
}

TEST_F(TemplateTest, ScalesPixelsButNotImagesAndChecksNoField) {
  // Against 15 twips per pixel, 18.75 is a factor of 1.25: the indent of 20 becomes 25, and the
  // width of 18 becomes 22.5, kept as 22. The image width stays 20. BorderStyle keeps its 9, which
  // the setter would refuse.
  ASSERT_TRUE(Load(Design({{L"XX", 18.75f}, {L"IS", 20}, {L"IW", 20}, {L"BS", 9}, {L"OI", 2}, {L"SS", 99}},
                          {Bag({{L"IT", 100}, {L"KE", L"a"}, {L"UW", false}, {L"WI", 18}, {L"HF", 5}}),
                           Bag({{L"IT", 100}, {L"KE", L"A"}, {L"CA", L"twin"}}),
                           Bag({{L"IT", 100}, {L"KE", L"b"}, {L"VI", 7}, {L"BK", 6}})})
                       .Contents()));
  ExpectValues(ui, {{L"ImageWidth", 20}, {L"BorderStyle", 9}, {L"ScrollBarStyle", 1}, {L"TabPos", L"50%"}});
  EXPECT_EQ(ui.Int(L"IndentSize"), 25 * form->UnitsPerPixel());
  // Keys are compared without regard to case, so the second record, "A", is dropped as a duplicate
  // of "a".
  EXPECT_EQ(KeyList(items), L"a,b");
  EXPECT_EQ(Item(1).Int(L"Width"), 22 * form->UnitsPerPixel());
  ExpectValues(Item(1), {{L"Caption", L""}, {L"HotForeColor", 5}});
  ExpectValues(Item(2), {{L"Visibility", 1}, {L"BackColor", 6}});
  // Fields out of range are now in the control, and painting has to cope with them.
  Paint();
}

TEST_F(TemplateTest, AStoredCaptionAlignmentThatNoSetterTakesLeavesTheFrameWhole) {
  const auto framed = [&](int alignment, const wchar_t* caption) {
    EXPECT_TRUE(Load(Design({{L"CS", csFrame},
                             {L"BS", bsSingleLine},
                             {L"BO", static_cast<int>(kPureBlue)},
                             {L"CA", caption},
                             {L"CL", alignment}})
                         .Contents()));
    return Capture();
  };
  const Screenshot whole = framed(alLeftJustify, L"");
  // Shows that a caption does change the picture; without this, the equality on the next line
  // would prove little.
  EXPECT_NE(framed(alLeftJustify, L"Title").Difference(whole), Rect{});
  EXPECT_EQ(framed(5, L"Title").Difference(whole), Rect{});
  EXPECT_EQ(ui.Int(L"CaptionAlignment"), 5);
}

TEST_F(TemplateTest, WhatIsNoWholeTemplateLeavesTheControlAsItWas) {
  SetEverything();
  EXPECT_FALSE(Load());
  ASSERT_TRUE(Save());
  std::vector<uint8_t> cut = ReadWholeFile(path).value();
  // One byte short, so the checksum at the end of the file no longer fits.
  cut.pop_back();
  const auto withImage = [](int width, int height) {
    PropertyBag bag = Design({{L"IW", width}, {L"IH", height}});
    bag.WriteBytes(L"LI", {1, 2, 3, 4});
    bag.WriteList(L"LE", PropertyBag::List(1));
    return bag.Contents();
  };
  // The image cases carry 4 bytes of pixels. At 4 bytes a pixel, -1 by -1 multiplies to 1 pixel,
  // and 0x40000001 by 1 gives 0x100000004 bytes, which is 4 again in 32 bits. Both would seem to
  // fit, so width and height have to be checked before they are multiplied. The 1 by 1 image at
  // the end truly fits and loads.
  const std::vector<uint8_t> cases[] = {{},
                                        cut,
                                        Bag({{L"VexoUI", 2}}).Contents(),
                                        Design({}, PropertyBag::List(1000)).Contents(),
                                        withImage(2000, 2000),
                                        withImage(-1, -1),
                                        withImage(0x40000001, 1)};
  for (const auto& bytes : cases) EXPECT_FALSE(Load(bytes)) << bytes.size();
  ExpectEverything();
  // A refused load must not leave painting switched off.
  EXPECT_TRUE(ui.Bool(L"Redraw"));
  EXPECT_TRUE(Load(withImage(1, 1)));
}

TEST_F(TemplateTest, SurvivesDamageThatHasAGoodChecksum) {
  SetEverything();
  ui[L"ListImages"].Call(L"Clear");
  ASSERT_TRUE(Save());
  const std::vector<uint8_t> whole = ReadWholeFile(path).value();
  // The last four bytes hold the checksum of all bytes before them. It is computed anew after each
  // change, so the damage gets as far as the fields.
  const size_t checked = whole.size() - sizeof(uint32_t);
  int loaded = 0;
  for (size_t i = 0; i < checked; i += 7) {
    std::vector<uint8_t> bytes = whole;
    // Odd positions get their top bit flipped and even ones the other seven. As the step is 7, the
    // two kinds alternate.
    bytes[i] ^= IsOdd(i) ? 0x80 : 0x7F;
    const uint32_t sum = Checksum({bytes.data(), checked});
    std::memcpy(&bytes[checked], &sum, sizeof sum);
    loaded += Load(bytes);
    form->Update();
  }
  // Enough of the damaged files must load, or the loop would only have tested refusals.
  EXPECT_GT(loaded, 50);
}

TEST_F(TemplateTest, AFailedSaveLeavesTheOldFileWhole) {
  AddMany(50, ToolDefault);
  ASSERT_TRUE(Save());
  const auto old = ReadWholeFile(path);
  items.Call(L"Clear");
  {
    // The handle shares reading but neither writing nor deleting, so the file cannot be replaced
    // until the scope ends and closes it.
    const UniqueHandle<HANDLE, CloseHandle> lock(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(Save());
  }
  EXPECT_FALSE(ui.Bool(L"SaveTemplate", folder.Path(L"missing\\design.vxt")));
  EXPECT_EQ(ReadWholeFile(path), old);
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(Save());
  EXPECT_EQ(ReadWholeFile(path), old);
  // The failed save must not have cleared the attribute on its way.
  EXPECT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL));
  ASSERT_TRUE(Save());
  // The new file holds no items, so a smaller size shows that no tail of the old one remains. The
  // count of one shows that the failed saves left no extra file behind.
  EXPECT_LT(ReadWholeFile(path)->size(), old->size());
  EXPECT_EQ(folder.FileCount(), 1);
}

// The platform would take the name for the text before the NUL, which is another file.
TEST_F(TemplateTest, ANameWithANulNamesNoFile) {
  AddMany(3, ToolDefault);
  const std::wstring cut = folder.Path(L"x");
  EXPECT_FALSE(ui.Bool(L"SaveTemplate", cut + L'\0' + L"y.vxt"));
  EXPECT_EQ(folder.FileCount(), 0);
  ASSERT_TRUE(ui.Bool(L"SaveTemplate", cut));
  items.Call(L"Clear");
  // The file x exists by now, so a name cut at the NUL would load it and bring the three items
  // back.
  EXPECT_FALSE(ui.Bool(L"LoadTemplate", cut + L'\0'));
  EXPECT_EQ(items.Count(), 0);
}

TEST_F(TemplateTest, TheDeepestNestingLoadsAndStaysSmall) {
  Object item = Add(L"", MenuPopup);
  // Counts the levels as they are added until one is refused. The bound of twice kMaxNesting ends
  // the loop even if no level ever is.
  int depth = 1;
  while (depth < 2 * kMaxNesting && ErrorOf([&] { item = AddSub(item, L"", MenuPopup); }) == 0) ++depth;
  SaveAndLoadInNewControl();
  EXPECT_LT(ReadWholeFile(path).value().size(), 50u * depth);
  // Goes down one level for each one counted, so 0 at the end means that the file brought back
  // exactly as many as were built.
  for (Object level = items; level.Count() > 0; level = level.Item(1)[L"SubItems"]) --depth;
  EXPECT_EQ(depth, 0);
}

TEST_F(TemplateTest, AHandlerMayClearLoadOrCloseDuringALoad) {
  for (const wchar_t* key : {L"a", L"b"}) {
    AddSub(Add(key, ToolCheck).Set(L"Checked", true), L"sub", MenuCheck).Set(L"Checked", true);
  }
  ASSERT_TRUE(Save());
  // Closing has to come last, as there is no control left to load into after it.
  const std::function<void()> deeds[] = {
      [&] { items.Call(L"Clear"); },
      [&] { ui.Call(L"LoadTemplate", FixturePath(L"design.vxt")); },
      [&] { CloseControl(); },
  };
  for (const auto& deed : deeds) {
    bool done = false;
    events.On("Click", [&](const Event&) {
      // A deed may raise Click itself, as the nested load does, so the flag is set before the deed
      // runs and lets it happen once.
      if (!std::exchange(done, true)) deed();
    });
    EXPECT_TRUE(Load());
    EXPECT_TRUE(done);
    // After CloseControl there is no object to ask, so the test for an empty ui has to come first.
    EXPECT_TRUE(!ui || ui.Bool(L"Redraw"));
  }
}

TEST_F(TemplateTest, AssigningACollectionCopiesIt) {
  SetEverything();
  const auto other = AddControl(L"Other", Rect::At({330, 17}, 50, 50));
  for (const wchar_t* name : {L"VexoItems", L"ListImages"}) {
    other->Automation().Set(name, ui[name]);
    // Clearing the source shows that the other control holds a copy. After the way back, the
    // collection is assigned to itself, which must not empty it.
    ui[name].Call(L"Clear");
    ui.Set(name, other->Automation()[name]);
    ui.Set(name, ui[name]);
  }
  ExpectEverything();
}

TEST_F(TemplateTest, GetDataFromCopiesAllButTheKey) {
  const Object source = Add(L"source", ToolDefault);
  Apply(source, kItemValues);
  AddSub(source, L"new", MenuDefault);
  const Object target = Add(L"target", MenuDefault);
  AddSub(target, L"old", MenuDefault);
  EXPECT_TRUE(target.Bool(L"GetDataFrom", source));
  ExpectValues(target, kItemValues);
  EXPECT_EQ(KeyList(items), L"source,target");
  EXPECT_EQ(KeyList(target[L"SubItems"]), L"new");

  target.Call(L"GetDataFrom", Add(L"caps", PanelCaps).Set(L"Caption", L"mine").Set(L"ForeColor", 5));
  // The second source has no tag and no image, so those of the first must be gone and not merely
  // left in place.
  ExpectValues(target, {{L"Caption", L"mine"}, {L"ForeColor", 5}, {L"Tag", L""}, {L"Image", L""}});
}

TEST_F(TemplateTest, GetDataFromTakesItselfOrASubItem) {
  const Object item = Add(L"top", MenuPopup).Set(L"Tag", ui[L"Font"]);
  AddSub(AddSub(item, L"child", MenuPopup), L"grandchild", MenuDefault);
  // Source and target are the same, so its sub items must not be dropped before they have been
  // copied.
  EXPECT_TRUE(item.Bool(L"GetDataFrom", item));
  EXPECT_EQ(KeyList(item[L"SubItems"]), L"child");
  EXPECT_EQ(item[L"Tag"], ui[L"Font"]);
  // The source is a sub item of the target and is itself replaced by the copy, so its data has to
  // outlive its removal.
  EXPECT_TRUE(item.Bool(L"GetDataFrom", Item(L"child")));
  EXPECT_EQ(item.Text(L"Caption"), L"child");
  EXPECT_EQ(KeyList(item[L"SubItems"]), L"grandchild");
}

}  // namespace
}  // namespace vexo
