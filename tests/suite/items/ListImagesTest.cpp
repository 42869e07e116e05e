/*
 * Exercises the control's image store through its automation interface: adding, keying, finding,
 * removing and drawing pictures, and borrowing the list of another object. The same state is
 * looked at from two sides, the entries that Images() enumerates and the native image list behind
 * hImageList, so a slip in order or count between them shows. Pictures are mostly solid colours,
 * recognised by one pixel or by counting pixels in a capture. The image size is shared by the
 * whole store and locked while it holds pictures, so a test that needs another size has to clear
 * the store first.
 */
#include "framework/Error.h"
#include "host/ScriptObject.h"
#include "tests/suite/Images.h"
#include "tests/suite/TestFiles.h"

namespace vexo {
namespace {

using Colours = std::vector<COLORREF>;

class ListImagesTest : public ControlTest {
 protected:
  Object Images() const { return ui[L"ListImages"]; }
  // The handle crosses automation as a number. It is null while the store has no native list, as
  // after Clear or after a first picture that was refused.
  HIMAGELIST Handle() const { return reinterpret_cast<HIMAGELIST>(ui.Int(L"hImageList")); }
  void SetSize(int width, int height) { ui.Set(L"ImageWidth", width).Set(L"ImageHeight", height); }

  // The picture's type is left open because callers pass picture objects, file paths and even a
  // bare number.
  int ErrorOfAdd(const std::wstring& key, const auto& picture) {
    return ErrorOf([&] { Images().Call(L"Add", 0, key, picture); });
  }

  // One pixel near the middle of a 16 pixel image stands for the whole of it. A masked image shows
  // kImageGround there, so it differs from every solid picture.
  Colours Shown() const {
    Colours colours;
    for (const Object& image : Images().Each()) colours.push_back(LookOf(image).At(8, 8));
    return colours;
  }

  // Another control, with a blue image "blue" of 24 pixels.
  ComPtr<host::ActiveXControl> AddOwner() {
    // The size of 24 differs from the 16 of the other pictures, so a test can tell whose list is
    // in force by width alone.
    auto owner = AddControl(L"Owner", Rect::At({330, 17}, 50, 50));
    owner->Automation()[L"ListImages"].Call(L"Add", 0, L"blue", SolidPicture(kPureBlue, 24, 24));
    return owner;
  }
};

TEST_F(ListImagesTest, TheFirstPictureGivesBothLengthsAndLocksThem) {
  EXPECT_EQ(ErrorOf([&] { ui.Set(L"ImageWidth", -1); }), 380);
  // One length set beforehand does not survive the first picture: 20 gives way to its 17.
  ui.Set(L"ImageWidth", 20);
  Images().Call(L"Add", 0, L"", SolidPicture(kPureRed, 17, 13));
  EXPECT_EQ(ui.Int(L"ImageWidth"), 17);
  EXPECT_EQ(ui.Int(L"ImageHeight"), 13);
  // Setting the lengths that are already in force passes; only a different value runs into the
  // lock. The mask settings are locked along with the size.
  EXPECT_EQ(ErrorOf([&] { SetSize(17, 13); }), 0);
  EXPECT_EQ(ErrorOf([&] { ui.Set(L"ImageHeight", 24); }), 30004);
  EXPECT_EQ(ErrorOf([&] { Images().Set(L"MaskColor", 0); }), 30004);
  EXPECT_EQ(ErrorOf([&] { Images().Set(L"UseMaskColor", false); }), 30004);
  // Clear gives up the native list too, and with it the lock, so a new size is accepted.
  Images().Call(L"Clear");
  EXPECT_EQ(Handle(), nullptr);
  EXPECT_EQ(ErrorOf([&] { SetSize(8, 8); }), 0);
}

TEST_F(ListImagesTest, ImagesFollowTheirEntriesThroughStripsInsertionsAndRemovals) {
  AddImage(L"first", kPureRed);
  const Object last = AddImage(L"last", kPureYellow);
  // Compared again at the end: insertions and removals work within one native list, so a host that
  // holds the handle can keep it.
  const HIMAGELIST handle = Handle();
  // A strip of three squares becomes three entries. The first takes the key as given and the
  // others append their number, and the call returns the first. Inserted at 2, they move "last"
  // from 2 to 5.
  const Object strip =
      Images().Call(L"Add", 2, L"tb", StripPicture({kPureGreen, RGB(255, 0, 255), kPureBlue}));
  EXPECT_EQ(strip.Int(L"Index"), 2);
  EXPECT_EQ(KeyList(Images()), L"first,tb,tb2,tb3,last");
  // The middle square has the mask colour and is therefore clear, which leaves the ground visible.
  EXPECT_EQ(Shown(), (Colours{kPureRed, kPureGreen, kImageGround, kPureBlue, kPureYellow}));

  // Keys match without regard to case, so "TB" removes "tb". One removal and one insertion before
  // it bring "last" back to 5, while the removed entry reports 0.
  Images().Call(L"Remove", L"TB");
  Images().Call(L"Add", 1, L"", SolidPicture(kPureGreen));
  EXPECT_EQ(Shown(), (Colours{kPureGreen, kPureRed, kImageGround, kPureBlue, kPureYellow}));
  EXPECT_EQ(last.Int(L"Index"), 5);
  EXPECT_EQ(strip.Int(L"Index"), 0);
  EXPECT_EQ(Handle(), handle);
}

TEST_F(ListImagesTest, LoadsEveryKindOfPictureFile) {
  for (const wchar_t* name : {L"square.bmp", L"square.gif", L"square.ico", L"square.wmf", L"square.emf"}) {
    SCOPED_TRACE(host::Narrow(name));
    // Clear has to come before SetSize, since the size is locked while pictures are present. Zero
    // lengths let the next file decide the size again.
    Images().Call(L"Clear");
    SetSize(0, 0);
    const Screenshot look = LookOf(Images().Call(L"Add", 0, L"", FixturePath(name)));
    EXPECT_EQ(ui.Int(L"ImageWidth"), 16);
    EXPECT_EQ(look.At(8, 8), kPureRed);
    EXPECT_EQ(look.At(1, 1), kImageGround);
  }
  // JPEG compression is lossy, so the red is only checked to be close.
  const COLORREF photo = LookOf(Images().Call(L"Add", 0, L"", FixturePath(L"red.jpg"))).At(1, 1);
  EXPECT_GT(GetRValue(photo), 240);
  EXPECT_LT(GetBValue(photo), 16);
}

TEST_F(ListImagesTest, WithoutTheMaskColourOnlyIconsAreClear) {
  Images().Set(L"UseMaskColor", false);
  const Object icon = Images().Call(L"Add", 0, L"", FixturePath(L"square.ico"));
  const Object bitmap = Images().Call(L"Add", 1, L"", FixturePath(L"square.bmp"));
  // An icon brings its own mask and stays clear at the corner; a bitmap depends on the mask colour
  // and shows it as an ordinary colour here.
  EXPECT_EQ(LookOf(icon).At(1, 1), kImageGround);
  EXPECT_EQ(LookOf(bitmap).At(1, 1), RGB(255, 0, 255));
}

TEST_F(ListImagesTest, AFailedAddLeavesTheStoreAsItWas) {
  AddImage(L"tb3", kPureRed);
  // The third of the four parts would be called "tb3", which is taken. The whole strip must then
  // fail, without leaving "tb" or "tb2" behind.
  EXPECT_EQ(ErrorOfAdd(L"tb", StripPicture({0, 0, 0, 0})), 457);
  EXPECT_EQ(ErrorOfAdd(L"TB3", SolidPicture(0)), 457);
  EXPECT_EQ(ErrorOfAdd(L"narrow", SolidPicture(0, 8, 16)), 30002);
  EXPECT_EQ(ErrorOfAdd(L"number", 5), 13);
  EXPECT_EQ(ErrorOfAdd(L"text", FixturePath(L"design.vxt")), 30001);
  // Windows file functions end a path at the null character and would open the valid square.bmp,
  // so the text has to be refused as a whole.
  EXPECT_EQ(ErrorOfAdd(L"cut", FixturePath(L"square.bmp") + L'\0' + L".txt"), 30001);
  EXPECT_EQ(FailureOf([&] { Images().Call(L"Add", 0, L"", L"no.bmp"); }).value().Description,
            L"Unable to open the picture file \"no.bmp\"");
  EXPECT_EQ(ImageList_GetImageCount(Handle()), 1);
  // A stray native image from a failed call would push this one out of step with its entry and
  // show black instead of blue.
  AddImage(L"next", kPureBlue);
  EXPECT_EQ(Shown(), (Colours{kPureRed, kPureBlue}));
}

TEST_F(ListImagesTest, AbsurdSizesFailCleanly) {
  // The first two products overflow 32 bits. 30000 by 30000 is 900,000,000 pixels, which fits an
  // int, but at four bytes each it no longer does.
  for (const SIZE size : {SIZE{16, INT_MAX}, SIZE{INT_MAX, INT_MAX}, SIZE{30000, 30000}, SIZE{1, 4000000}}) {
    SetSize(size.cx, size.cy);
    EXPECT_EQ(ErrorOfAdd(L"", SolidPicture(0)), 30002);
    if (size.cx > 1) {
      EXPECT_EQ(ErrorOfAdd(L"", FixturePath(L"square.ico")), 30002);
    }
    // With no half-made list left, the size stays unlocked for the next round.
    EXPECT_EQ(Handle(), nullptr);
  }
}

TEST_F(ListImagesTest, AdoptsAnImageThatTheHostPutIntoTheList) {
  AddImage(L"red", kPureRed);
  const Object blue = SolidPicture(kPureBlue);
  // The native list now has two images and the store one entry. An Add without a picture makes the
  // entry for the spare image and returns no object.
  ImageList_Add(Handle(), reinterpret_cast<HBITMAP>(blue.Int(L"Handle")), nullptr);
  EXPECT_FALSE(Object(Images().Call(L"Add", 0, L"blue")));
  EXPECT_EQ(Shown(), (Colours{kPureRed, kPureBlue}));
}

TEST_F(ListImagesTest, LooksUpByKeyOrPositionAndTellsWhatIsMissing) {
  const Object first = AddImage(L"a", kPureRed);
  const Object second = AddImage(L"b", kPureBlue);
  // Text that reads as a number is a position. Halves go to the even neighbour, so both 1.5 and
  // 2.5 mean 2, yet "2.50" is not accepted as a number.
  EXPECT_EQ(Images().Item(L"2"), second);
  EXPECT_EQ(Images().Item(L"1.5"), second);
  EXPECT_EQ(Images().Item(L"A"), first);
  EXPECT_TRUE(Images().Bool(L"Exists", L"2.5"));
  EXPECT_FALSE(Images().Bool(L"Exists", L"2.50"));
  EXPECT_FALSE(Images().Bool(L"Exists", L"k"));
  EXPECT_EQ(FailureOf([&] { Images().Item(5); }).value().Description,
            L"Element 5 not found in Vexo1.ListImages (Count = 2)");
  // Remove takes text as a key only, so "2" fails although there is a second entry.
  EXPECT_EQ(FailureOf([&] { Images().Call(L"Remove", L"2"); }).value().Description,
            L"Element \"2\" not found in Vexo1.ListImages");
  // Even the entry's own key in another case counts as a duplicate.
  EXPECT_EQ(ErrorOf([&] { first.Set(L"Key", L"A"); }), 457);
  first.Set(L"Key", L"c");
  EXPECT_EQ(KeyList(Images()), L"c,b");

  // Unlike among the items, a key written as a number is only found by removing it.
  AddImage(L"100", kPureGreen);
  EXPECT_EQ(ErrorOf([&] { Images().Item(L"100"); }), 30003);
  EXPECT_FALSE(Images().Bool(L"Exists", L"100"));
  Images().Call(L"Remove", L"100");
  EXPECT_EQ(KeyList(Images()), L"c,b");
}

TEST_F(ListImagesTest, KeptImagesOutliveTheirRemovalAndTheControl) {
  const Object store = Images();
  const Object removed = AddImage(L"a", kPureRed);
  store.Call(L"Clear");
  const Object kept = AddImage(L"b", kPureBlue);
  EXPECT_EQ(removed.Int(L"Index"), 0);
  // A removed entry no longer takes part in the store, so it may take a key in use without
  // disturbing the lookup.
  removed.Set(L"Key", L"b");
  EXPECT_EQ(store.Item(L"b"), kept);
  CloseControl();
  // Once the control is closed, a kept image has no position and draws nothing, and a kept store
  // finds nothing.
  EXPECT_EQ(kept.Int(L"Index"), 0);
  EXPECT_EQ(LookOf(kept).At(8, 8), kImageGround);
  EXPECT_EQ(ErrorOf([&] { store.Item(1); }), 30003);
}

TEST_F(ListImagesTest, LeavesNoGdiObjectBehind) {
  const auto fillAndClear = [&] {
    for (const wchar_t* name : {L"square.bmp", L"square.ico"}) {
      LookOf(Images().Call(L"Add", 1, L"", FixturePath(name)));
    }
    Images().Call(L"Clear");
  };
  // The first run creates whatever is made once and then kept, so the second run shows only what
  // is left behind each time.
  fillAndClear();
  const int before = LiveGdiObjects();
  fillAndClear();
  EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(ListImagesTest, DrawsByKeyOrPositionAndReportsAMissingKeyOnlyAsAnEvent) {
  AddImage(L"red", kPureRed);
  AddImage(L"blue", kPureBlue);
  const Object item = Add(L"a", ToolDefault);
  // A found image covers 16 * 16 = 256 pixels. Position 3 lies past the two entries and draws
  // nothing, like the unknown key.
  const std::pair<Variant, int> cases[] = {{L"BLUE", 256}, {2, 256}, {L"2", 256}, {2.5, 256},
                                           {L"1.5", 256},  {3, 0},   {L"none", 0}};
  for (const auto& [image, pixels] : cases) {
    item.Set(L"Image", image);
    EXPECT_EQ(Capture().Count(kPureBlue), pixels) << Describe(image);
  }
  EXPECT_EQ(events.Count("Error"), 0);
  ui.Set(L"EventOnError", true);
  // The item still has the image "none" from the last case, so this paint meets the missing key
  // again, now with events switched on.
  Paint();
  EXPECT_GT(events.Count("Error"), 0);
  item.Set(L"Image", 2).Set(L"Enabled", false);
  EXPECT_EQ(Capture().Count(kPureBlue), 0);
}

TEST_F(ListImagesTest, DrawsFromAnotherControlWhileItsOwnStoreStaysItsOwn) {
  const auto owner = AddOwner();
  ui.Set(L"ExternalImageList", owner->Automation());
  // Adding still goes to the control's own store, which keeps its 16 pixels while ImageWidth
  // reports the 24 of the borrowed list.
  const Object own = AddImage(L"red", kPureRed);
  Add(L"a", ToolDefault).Set(L"Image", L"blue");
  EXPECT_EQ(ui.Int(L"ImageWidth"), 24);
  EXPECT_EQ(Capture().Count(kPureBlue), 24 * 24);
  EXPECT_EQ(LookOf(own).Count(kPureRed), 16 * 16);

  // A refused object leaves the previous list in force.
  EXPECT_EQ(ErrorOf([&] { ui.Set(L"ExternalImageList", items); }), 30005);
  EXPECT_EQ(ui[L"ExternalImageList"], owner->Automation());
  ui.Set(L"ExternalImageList", nullptr);
  EXPECT_EQ(ui.Int(L"ImageWidth"), 16);
}

TEST_F(ListImagesTest, DrawsFromAListOfTheHostsWithoutCountingIt) {
  const auto owner = AddOwner();
  const auto list = Make<host::ScriptObject>();
  const auto entry = Make<host::ScriptObject>();
  entry->AddVariable(L"Index", 1);
  list->AddVariable(L"hImageList", owner->Automation().Get(L"hImageList"));
  list->AddVariable(L"ImageWidth", 24);
  list->AddVariable(L"ImageHeight", 24);
  // This list answers only to one argument. Asking for the collection itself, as counting would
  // need, throws. Whatever the key, the answer is the entry with index 1, the blue image.
  list->AddFunction(L"ListImages", [&](const auto& arguments) {
    if (arguments.size() != 1) throw Error(errInvalidCall);
    return host::ToVariant(entry);
  });
  ui.Set(L"ExternalImageList", list);
  list->AddRef();
  // Release returns the references that remain. One, held by the local variable, means that the
  // control took none of its own.
  EXPECT_EQ(list->Release(), 1u);
  Add(L"a", ToolDefault).Set(L"Image", L"any");
  EXPECT_EQ(Capture().Count(kPureBlue), 24 * 24);
  list->AddProperty(L"ImageWidth", []() -> Variant { throw Error(errOverflow); });
  EXPECT_EQ(ErrorOf([&] { ui.Int(L"ImageWidth"); }), errOverflow);
  // As the control holds no reference, it has to let go of the list before the local variables are
  // destroyed.
  ui.Set(L"ExternalImageList", nullptr);
}

TEST_F(ListImagesTest, ARingOfExternalListsEnds) {
  AddImage(L"red", kPureRed);
  Add(L"a", ToolDefault).Set(L"Image", 1);
  const auto owner = AddOwner();
  owner->Automation().Set(L"ExternalImageList", ui);
  // The first round points the control at itself, the second at an owner that points back. Both
  // must end at the control's own red image of 16 pixels instead of following the ring forever.
  for (const Object& list : {ui, owner->Automation()}) {
    ui.Set(L"ExternalImageList", list);
    EXPECT_EQ(ui.Int(L"ImageWidth"), 16);
    EXPECT_EQ(Capture().Count(kPureRed), 16 * 16);
  }
}

}  // namespace
}  // namespace vexo
