/*
 * Checks how the control attaches to its container's window and lets go of it again, alongside
 * foreign subclasses, other controls and other threads. The tests look at it from outside: through
 * the window's procedure, through properties on the desktop window, and through registered
 * messages sent to the form. Most of them close the fixture's control first to learn the form's
 * own procedure, then add a new one and compare. Handles, addresses and procedures are all
 * compared as LONG, which can hold them only in a 32-bit process.
 */
#include <future>

#include "framework/EmbeddedControl.h"
#include "host/MessageLoop.h"
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

std::wstring Decimal(const void* handle) { return std::to_wstring(reinterpret_cast<intptr_t>(handle)); }

std::wstring PropName(const std::wstring& key) {
  // The module handle is part of the name, so the control's library must be loaded when a name is
  // made.
  return L"VexoUI." + Decimal(GetModuleHandleW(L"KytVexoUI.ocx")) + L"." + key;
}

LONG Prop(const std::wstring& key) {
  // GetPropW gives null for a property that is not there, so 0 reads as not published.
  return reinterpret_cast<LONG>(GetPropW(GetDesktopWindow(), PropName(key).c_str()));
}

LONG AddressOf(const Object& object) { return reinterpret_cast<LONG>(object.Dispatch()); }
LONG ProcedureOf(HWND window) { return GetWindowLongW(window, GWL_WNDPROC); }

// A subclass as most hosts make them.
struct Foreign {
  // Static, so only one window can be subclassed at a time; a second Install overwrites what
  // Remove would put back.
  static inline LONG Previous;
  static inline int Clicks;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Clicks += message == WM_LBUTTONDOWN;
    // Messages arrive in the character set of the window, which installing with SetWindowLongA
    // turns to ANSI, so they are passed on in the same one.
    const auto call = IsWindowUnicode(window) ? CallWindowProcW : CallWindowProcA;
    return call(reinterpret_cast<WNDPROC>(Previous), window, message, wParam, lParam);
  }
  static void Install(HWND window, decltype(SetWindowLongW) set = SetWindowLongW) {
    Clicks = 0;
    Previous = set(window, GWL_WNDPROC, reinterpret_cast<LONG>(Procedure));
  }
  // Writes back what Install found, whatever is on top by now, so a subclass installed later is
  // cut out too.
  static void Remove(HWND window) { SetWindowLongW(window, GWL_WNDPROC, Previous); }
};

class AttachmentTest : public ControlTest {
 protected:
  // The form's own procedure.
  LONG RemoveControl() {
    CloseControl();
    // Read only after the control has closed, so that its subclass is not taken for the form's
    // procedure.
    return ProcedureOf(form->Handle());
  }

  void AddAnew() {
    // The fixture's members still refer to the closed control, so each is pointed at the new one
    // and its events are watched afresh.
    site = AddControl(L"Anew", controlOptions.Position);
    ui = site->Automation();
    items = ui[L"VexoItems"];
    events.Watch(*site.Get());
  }

  bool ClickWorks() {
    // Emptied first, so that the key is free and the test can ask more than once.
    items.Call(L"Clear");
    Click(Add(L"a", ListItemDefault));
    return events.Take({"Click"}) == Lines{"Click(a)"};
  }

  LRESULT Ask(const wchar_t* message, WPARAM question, LPARAM address) {
    // The same text registers the same message number everywhere, and the question goes to the
    // form, so an answer has to come from a procedure attached to its window.
    return SendMessageW(form->Handle(), RegisterWindowMessageW(message), question, address);
  }
};

TEST_F(AttachmentTest, TheDesktopsPropertiesTellWhatIsAttached) {
  const std::wstring window = Decimal(form->Handle());
  const LONG own = RemoveControl();
  AddAnew();
  const auto second = AddControl(L"Second", Rect::At({330, 17}, 100, 100));
  const LONG secondAddress = AddressOf(second->Automation());
  const auto published = [&] {
    return std::array{Prop(window), Prop(L"C" + window), Prop(window + L"#1"), Prop(window + L"#2"),
                      Prop(L"G")};
  };
  using Values = std::array<LONG, 5>;
  // In order: the form's own procedure, two controls on this window, their addresses, and a total
  // of two.
  EXPECT_EQ(published(), (Values{own, 2, AddressOf(ui), secondAddress, 2}));
  EXPECT_NE(Prop(L"K"), 0);
  CloseControl();
  // The second control moves up from #2 to #1 when the first goes, and both counts fall to 1.
  EXPECT_EQ(published(), (Values{own, 1, secondAddress, 0, 1}));
  second->Remove();
  EXPECT_EQ(published(), Values{});
  EXPECT_EQ(Prop(L"K"), 0);
  EXPECT_EQ(ProcedureOf(form->Handle()), own);
}

TEST_F(AttachmentTest, TheDesktopsPropertiesTellTheEditorsOwnProcedure) {
  Add(L"a", PropertyEdit).Set(L"Selected", true);
  Settle();
  const HWND editor = FindWindowExW(form->Surface(), nullptr, WC_EDITW, nullptr);
  ASSERT_TRUE(editor);
  const std::wstring key = L"T" + Decimal(editor);
  // The procedure of the window class is what an edit control has before anyone subclasses it.
  EXPECT_EQ(Prop(key), static_cast<LONG>(GetClassLongW(editor, GCL_WNDPROC)));
  items.Call(L"Clear");
  EXPECT_EQ(Prop(key), 0);
}

TEST_F(AttachmentTest, NothingIsTakenFromTheDesktopsProperties) {
  const std::wstring window = Decimal(form->Handle());
  const LONG own = RemoveControl();
  const auto forge = [&] {
    for (const std::wstring& key : {window, L"C" + window, window + L"#1", std::wstring(L"K"), {L"G"}}) {
      SetPropW(GetDesktopWindow(), PropName(key).c_str(), reinterpret_cast<HANDLE>(0x123));
    }
  };
  forge();
  AddAnew();
  // Forged both before and after the control attaches, so neither a value read at the start nor
  // one read later may steer it. Had it restored the procedure from there, the form would end up
  // with 0x123.
  forge();
  EXPECT_TRUE(ClickWorks());
  EXPECT_EQ(RemoveControl(), own);
}

TEST_F(AttachmentTest, AContainerKeepsItsCharacterSet) {
  CloseControl();
  for (const bool unicode : {true, false}) {
    // Setting a procedure through SetWindowLongA makes the window an ANSI one, which the second
    // round needs.
    if (!unicode) Foreign::Install(form->Handle(), SetWindowLongA);
    ASSERT_EQ(IsWindowUnicode(form->Handle()), unicode);
    AddAnew();
    EXPECT_EQ(IsWindowUnicode(form->Handle()), unicode);
    EXPECT_TRUE(ClickWorks());
    CloseControl();
    EXPECT_EQ(IsWindowUnicode(form->Handle()), unicode);
  }
}

TEST_F(AttachmentTest, ASubclassOnTopOfOursOutlivesTheControl) {
  const LONG own = RemoveControl();
  AddAnew();
  // Foreign now holds the control's procedure as its previous one, so closing the control must
  // leave a way through to the form: the click below is counted once by each.
  Foreign::Install(form->Handle());
  CloseControl();
  mouse::Click(modAPI::ToScreen(form->Handle(), {50, 50}));
  EXPECT_EQ(Foreign::Clicks, 1);
  EXPECT_EQ(form->Received(WM_LBUTTONDOWN), 1);

  AddAnew();
  EXPECT_TRUE(ClickWorks());
  CloseControl();
  Foreign::Remove(form->Handle());
  // Foreign has just put back the control's procedure, though that control is closed. One message
  // passing through it must be enough to give the form its own procedure back.
  SendMessageW(form->Handle(), WM_NULL, 0, 0);
  EXPECT_EQ(ProcedureOf(form->Handle()), own);
}

TEST_F(AttachmentTest, ANewControlWorksAfterASubclassBelowHasCutOursOut) {
  const LONG own = RemoveControl();
  Foreign::Install(form->Handle());
  AddAnew();
  // Foreign lies below the control, so this writes the form's own procedure over the control's.
  // Closing must then not bring back Foreign's, which the control found when it attached.
  Foreign::Remove(form->Handle());
  EXPECT_EQ(RemoveControl(), own);
  AddAnew();
  EXPECT_TRUE(ClickWorks());
  EXPECT_EQ(RemoveControl(), own);
}

TEST_F(AttachmentTest, AContainerThatIsDestroyedWithItsControlIsForgotten) {
  CloseControl();
  const HWND window = CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, form->Handle(),
                                    nullptr, nullptr, nullptr);
  const auto careless = Make<EmbeddedControl>(window, true);
  ASSERT_TRUE(careless->Open(Object::Create(kControlProgId).Dispatch(), Rect::At({}, 100, 100)));
  careless->Draw(WindowDC(window));
  EXPECT_EQ(Prop(L"C" + Decimal(window)), 1);
  // The window goes while the control is still open, so the properties must be cleared by the
  // destruction and not by Close, which comes only at the end.
  DestroyWindow(window);
  EXPECT_EQ(Prop(L"C" + Decimal(window)), 0);
  EXPECT_EQ(Prop(L"K"), 0);
  careless->Close();
}

TEST_F(AttachmentTest, AControlOnAnotherThreadHasAMouseAndAHookOfItsOwn) {
  auto other = std::async(std::launch::async, [] {
    OleInitialize(nullptr);
    int clicks = 0;
    {
      // The inner scope releases the form and the control before OleUninitialize closes this
      // thread's apartment.
      const auto form = Make<host::Form>(host::FormOptions{.Position = Rect::At({620, 100}, 200, 200)});
      form->Show();
      const auto site = form->Add(kControlProgId, {L"Theirs", form->ClientArea()});
      site->Automation().Set(L"CaptionStyle", csNone)[L"VexoItems"].Call(L"Add", 0, L"a", L"a",
                                                                         ListItemDefault);
      site->On(L"Click", [&](const Event&) { ++clicks; });
      form->Update();
      for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
        // Sent straight to the form's procedure, so the thread does not need the real pointer,
        // which it would share with the rest of the desktop.
        SendMessageW(form->Handle(), message, 0, modAPI::Packed({8, 8}));
      }
    }
    OleUninitialize();
    return clicks;
  });
  ASSERT_TRUE(
      WaitUntil([&] { return other.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(other.get(), 1);

  form->Show();
  AddMany(2, ListItemDefault);
  // The end of the other thread's control must not take away this one's mouse or keys: the click
  // selects the first item and the arrow key moves on to i2.
  Click(Item(1));
  keyboard::Press(VK_DOWN);
  EXPECT_EQ(SelectedKey(), L"i2");
}

TEST_F(AttachmentTest, QuestionsAreAnsweredOnlyAboutLiveControlsAndItems) {
  const Object edit = Add(L"edit", EditFlat).Set(L"Height", 30);
  // The click opens the item's editor, whose window the first question must then return.
  Click({200, MiddleOf(edit).y});
  const std::vector<HWND> editors = VisibleWindows(L"Edit");
  ASSERT_EQ(editors.size(), 1u);
  EXPECT_EQ(Ask(L"WM_KYT_VEXOUI", 1, AddressOf(ui)), reinterpret_cast<LRESULT>(editors[0]));
  EXPECT_EQ(Ask(L"WM_KYT_VEXOUI", 2, AddressOf(ui)), 0);
  EXPECT_EQ(Ask(L"WM_KYT_VEXOITEM", 1, AddressOf(edit)), 1);
  EXPECT_EQ(Ask(L"WM_KYT_VEXOITEM", 2, AddressOf(edit)), 0);
  EXPECT_EQ(Ask(L"WM_KYT_VEXOITEM", 2, AddressOf(Add(L"b", ListItemDefault))), 1);

  // Taken while the item is alive, since afterwards there is no object to ask for its address.
  const LONG gone = AddressOf(Item(L"b"));
  items.Call(L"Remove", L"b");
  // A removed item, a live object that is neither control nor item, and a number that points to
  // nothing. All must give 0, so an address has to be looked up among the live ones before it is
  // used.
  for (const LONG address : {gone, AddressOf(items), 1L}) {
    EXPECT_EQ(Ask(L"WM_KYT_VEXOUI", 1, address), 0);
    EXPECT_EQ(Ask(L"WM_KYT_VEXOITEM", 1, address), 0);
  }
}

}  // namespace
}  // namespace vexo
