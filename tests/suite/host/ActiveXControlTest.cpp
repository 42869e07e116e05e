// The container's side of ActiveX controls, shown with a control that is a patch of colour.

#include "framework/EmbeddedControl.h"
#include "framework/OleControl.h"
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr Rect kPlace = Rect::At({20, 30}, 100, 50);

// Its one event, number 1, can change the character typed.
class Patch : public OleControl {
 public:
  explicit Patch(COLORREF colour) : OleControl({CLSID_NULL, __uuidof(__VexoUI), L"Colour"}), Colour(colour) {}

  // The colour is all that is saved, and also what finds the control in a screenshot, so patches
  // that a test must tell apart need different ones.
  COLORREF Colour;
  // With + and - for the focus coming and going.
  std::string Typed;
  int HitTests = 0;
  int Paints = 0;

 private:
  void UserControl_Paint(HDC dc) override {
    ++Paints;
    const RECT area = Site().Extent().Native();
    // The temporary brush lives until the end of this full expression, so it is still valid during
    // FillRect and is freed right after.
    FillRect(dc, &area, UniqueBrush(CreateSolidBrush(Colour)).get());
  }
  std::vector<uint8_t> UserControl_WriteProperties() override {
    return {GetRValue(Colour), GetGValue(Colour), GetBValue(Colour)};
  }
  void UserControl_ReadProperties(std::span<const uint8_t> state) override {
    // Takes the bytes in the order WriteProperties gives them, and needs all three.
    Colour = RGB(state[0], state[1], state[2]);
  }
  bool UserControl_HitTest(Point) override {
    ++HitTests;
    return false;
  }
  void UserControl_GotFocus() override { Typed += '+'; }
  void UserControl_LostFocus() override { Typed += '-'; }
  void UserControl_KeyPress(short& character) override {
    VARIANT argument{};
    argument.vt = VT_BYREF | VT_I2;
    // The event carries a pointer to the character itself, so a handler's change is in place when
    // RaiseEvent returns, and the changed character is what gets recorded.
    argument.piVal = &character;
    // A handler may drop the last outside reference to this control here, yet the next line still
    // uses its members. The control therefore has to stay alive until the key has been dealt with.
    Site().RaiseEvent(1, {&argument, 1});
    Typed += static_cast<char>(character);
  }
};

class ActiveXControlTest : public testing::TestWithParam<bool> {
 protected:
  // Some tests call this repeatedly; each call replaces the patch, the form and the control of the
  // one before.
  void Open(const host::FormOptions& options = {}) {
    patch = Make<Patch>(kRed);
    form = ShowForm(options);
    control = Add(patch, L"Patch(2)", kPlace);
    Settle();
  }
  ComPtr<host::ActiveXControl> Add(const ComPtr<Patch>& added, const wchar_t* name, const Rect& place,
                                   ComPtr<IUnknown> saved = {}) {
    // The test parameter decides whether the control goes without a window of its own: true means
    // windowless.
    return form->Add(added->Identity(), {name, place, GetParam(), saved});
  }
  // Settles first so that pending painting is in the picture. The result is an empty Rect when no
  // pixel has the colour.
  Rect Shown(COLORREF colour) {
    Settle();
    return form->Capture().BoundsOf(colour);
  }

  ComPtr<Patch> patch;
  ComPtr<host::Form> form;
  ComPtr<host::ActiveXControl> control;
};
VEXO_BOTH_WAYS(ActiveXControlTest);

TEST_P(ActiveXControlTest, IsDrawnWhereItsExtenderPutsIt) {
  for (const bool design : {false, true}) {
    Open({.OnPanel = !design, .DesignMode = design, .Scale = host::Units::Twips});
    const float twips = modAPI::TwipsPerPixelX();
    // Only a running form with the parameter false gives the control a window; in design mode it
    // has none either way.
    EXPECT_EQ(control->Handle() != nullptr, !design && !GetParam());
    EXPECT_EQ(patch->Site().AmbientDesignMode(), design);
    EXPECT_EQ(patch->Site().GetDisplayName(), L"Patch(2)");
    EXPECT_EQ(patch->Site().ConvertScaleX(7, smPixels, smContainerSize), 7 * twips);
    EXPECT_EQ(Shown(kRed), kPlace);

    // The extender takes the form's units, here twips, while screenshots are measured in pixels.
    // Multiplying by the twips per pixel makes 3, 5, 41 and 23 come out as whole pixels.
    control->Extender().Call(L"Move", 3 * twips, 5 * twips, 41 * twips, 23 * twips);
    EXPECT_EQ(Shown(kRed), Rect::At({3, 5}, 41, 23));
    control->Extender().Set(L"Visible", false);
    EXPECT_EQ(Shown(kRed), Rect{});
    control->Extender().Set(L"Visible", true);
    EXPECT_EQ(Shown(kRed), Rect::At({3, 5}, 41, 23));
    control->Remove();
    EXPECT_EQ(Shown(kRed), Rect{});
  }
}

TEST_P(ActiveXControlTest, PaintsOnlyWhatIsInvalidWithLaterControlsOnTop) {
  Open();
  const auto apart = Make<Patch>(0);
  Add(Make<Patch>(kBlue), L"Over", kPlace.Offset(60, 0));
  Add(apart, L"Apart", kPlace.Offset(0, 200));
  Settle();
  // The counts restart once the first painting is over, so what follows is due to the one
  // Invalidate.
  patch->Paints = apart->Paints = 0;
  patch->Site().Invalidate();
  // The red patch spans x = 20 to 120 and the blue one starts at 80, which leaves 60 pixels of red
  // if the later control stays on top.
  EXPECT_EQ(Shown(kRed), kPlace.WithWidth(60));
  EXPECT_EQ(patch->Paints, 1);
  EXPECT_EQ(apart->Paints, 0);
}

TEST_P(ActiveXControlTest, FocusAndKeysFollowTheTabOrder) {
  Open({.OnPanel = true});
  const auto edit = form->AddNative(WC_EDITW, L"Text1", kPlace.Offset(0, 100));
  const auto other = Make<Patch>(kBlue);
  Add(other, L"Other", kPlace.Offset(0, 200));
  control->On(L"1", [](const Event& event) { event.Set(0, 'X'); });
  for (const wchar_t* text : {L"a", L"b", L"c", L"d"}) {
    keyboard::Press(VK_TAB);
    keyboard::Type(text);
  }
  other->Site().RequestFocus();
  // Tab visits patch, edit and other, then patch again. The handler turns a and d into X, giving
  // "+X-" and "+X"; the request for the focus adds the last "-" here and the last "+" to the
  // other.
  EXPECT_EQ(patch->Typed, "+X-+X-");
  EXPECT_EQ(edit->Text(), L"b");
  EXPECT_EQ(other->Typed, "+c-+");
  EXPECT_EQ(patch->Site().Parent().GetChild(L"ActiveControl").GetText(L"Name"), L"Other");
}

TEST_P(ActiveXControlTest, AnEditorOfItsOwnKeepsItActive) {
  Open();
  const auto edit = form->AddNative(WC_EDITW, L"Text1", kPlace.Offset(0, 100));
  control->Focus();
  const Point corner = patch->Site().Origin();
  // The editor is a child of the container's window, placed at the control's origin, as an
  // in-place editor would be. Focus moving there must not count as leaving the patch, so no "-" is
  // recorded.
  const UniqueWindow editor(CreateWindowW(WC_EDITW, L"", WS_CHILD | WS_VISIBLE, corner.x, corner.y, 40, 20,
                                          patch->Site().ContainerWindow(), nullptr, ModuleInstance(),
                                          nullptr));
  SetFocus(editor.get());
  Settle();
  EXPECT_EQ(patch->Typed, "+");
  EXPECT_EQ(form->ActiveControl().Get(), control.Get());
  mouse::Click(edit->ToScreen({5, 5}));
  EXPECT_EQ(patch->Typed, "+-");
  EXPECT_EQ(form->ActiveControl().Get(), edit.Get());
}

TEST_P(ActiveXControlTest, LoadsWhatItSaved) {
  Open();
  const ComPtr<IUnknown> saves[] = {control->SaveToBag()->Identity(), control->SaveToStream().Get()};
  for (const auto& saved : saves) {
    // Starts out blue, so red can only come from the saved state, once through a bag and once
    // through a stream.
    const auto loaded = Make<Patch>(kBlue);
    Add(loaded, L"Loaded", kPlace, saved);
    EXPECT_EQ(loaded->Colour, kRed);
  }
}

TEST_P(ActiveXControlTest, AHandlerMayEndEverything) {
  // The last ending does nothing itself, which leaves the case where merely dropping the
  // references has to clean up.
  const std::function<void()> endings[] = {[&] { control->Remove(); }, [&] { form->Close(); },
                                           [&] { DestroyWindow(form->Handle()); }, [] {}};
  for (const auto& ending : endings) {
    const int windows = LiveWindows();
    Open();
    // Lifelines can be asked after their objects are gone. They are taken now because the handler
    // clears the pointers they come from.
    const Lifeline lifelines[] = {patch->GetLifeline(), control->GetLifeline(), form->GetLifeline()};
    control->On(L"1", [&](const Event&) {
      ending();
      // These were the test's own references, let go while the key event that led here is still
      // being handled. Whatever runs on afterwards has to hold its own.
      patch = nullptr;
      control = nullptr;
      form = nullptr;
    });
    control->Focus();
    keyboard::Type(L"a");
    for (const Lifeline& alive : lifelines) EXPECT_FALSE(*alive);
    EXPECT_EQ(LiveWindows(), windows);
  }
}

TEST(WindowlessSiteTest, AFormAsksForTheHitTestUnlessToldNotTo) {
  // The control's hit test refuses each point, so the count shows only whether it was asked, not
  // whether the click arrived.
  for (const bool asks : {true, false}) {
    const auto form = ShowForm({.AsksHitTest = asks});
    const auto patch = Make<Patch>(kRed);
    mouse::Click(form->Add(patch->Identity(), {L"Patch", kPlace})->ToScreen({5, 5}));
    EXPECT_EQ(patch->HitTests > 0, asks);
  }
}

TEST(WindowlessSiteTest, ABareSiteRefusesTheFocus) {
  const auto form = ShowForm();
  const auto patch = Make<Patch>(kRed);
  // Places the control straight on the form's surface without the form's Add, so no host control
  // stands behind the site to take the focus.
  const auto site = Make<EmbeddedControl>(form->Surface(), true);
  ASSERT_TRUE(site->Open(patch->Identity(), kPlace));
  EXPECT_EQ(patch->Site().ContainerWindow(), form->Surface());
  EXPECT_FALSE(patch->Site().AmbientDesignMode());
  patch->Site().RequestFocus();
  EXPECT_EQ(patch->Typed, "");
  site->Close();
  EXPECT_TRUE(patch->Site().IsClosed());
}

}  // namespace
}  // namespace vexo
