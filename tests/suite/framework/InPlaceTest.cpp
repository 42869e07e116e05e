/*
 * Runs a probe control active in a container and checks what reaches it and what it asks for:
 * activation, painting, the pointer, keys and the focus. The tests on the form run twice, once
 * with the control windowless and once with a window of its own, and the expectations differ only
 * where the window matters. The probe notes the calls it gets in a list that the tests read and
 * empty, so a test first clears away what its preparation caused. The last test puts the same
 * control into the platform's ATL host instead of the form.
 */
#include "tests/suite/framework/ProbeControl.h"

namespace vexo {
namespace {

constexpr Rect kPosition = Rect::At({30, 20}, 100, 60);
constexpr COLORREF kFormColour = RGB(20, 180, 90);

// The parameter is true for a windowless control, which shares the form's surface and counts its
// origin from there. With a window of its own the origin is zero.
class InPlace : public ProbeTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    form = ShowForm({.Scale = host::Units::Twips, .BackColor = kFormColour});
    site = form->Add(probe->Identity(), {.Name = L"Probe", .Position = kPosition, .Windowless = GetParam()});
    other = form->AddNative(L"EDIT", L"Other", Rect::At({200, 20}, 80, 20));
    Settle();
  }
  void TearDown() override {
    ReleaseInput();
    form->Close();
  }

  // Empties the list afterwards, so that a test sees only the focus changes it makes itself.
  void StartWithFocus() {
    probe->Site().RequestFocus();
    Settle();
    calls.clear();
  }

  // An edit window on the control that reports to the site as the real editor does.
  UniqueWindow OpenEditor() {
    // Places the editor relative to the container's window: at 35, 25 for the windowless control
    // at 30, 20, and at 5, 5 inside the control's own window.
    const Point corner = probe->Site().Origin();
    UniqueWindow editor(CreateWindowW(L"EDIT", L"", WS_CHILD | WS_VISIBLE, corner.x + 5, corner.y + 5, 50, 20,
                                      probe->Site().ContainerWindow(), nullptr, ModuleInstance(), nullptr));
    // The subclass holds a plain pointer to the site, so the editor has to be gone before the
    // probe is. It is installed before the editor takes the focus, so that no loss goes
    // unreported.
    SetWindowSubclass(editor.get(), EditorProc, 0, reinterpret_cast<DWORD_PTR>(&probe->Site()));
    SetFocus(editor.get());
    return editor;
  }

  static LRESULT CALLBACK EditorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR site) {
    // For this message wParam is the window that gets the focus next. The site needs it to tell a
    // move within the control from a real loss.
    if (message == WM_KILLFOCUS)
      reinterpret_cast<ControlSite*>(site)->ChildLostFocus(reinterpret_cast<HWND>(wParam));
    return DefSubclassProc(window, message, wParam, lParam);
  }

  ComPtr<host::Form> form;
  ComPtr<host::ActiveXControl> site;
  ComPtr<host::NativeControl> other;
};
VEXO_BOTH_WAYS(InPlace);

TEST_P(InPlace, LivesThroughClosingAndActivatingAgain) {
  EXPECT_EQ(TakeCalls(), (Lines{"Init", "Show"}));
  EXPECT_EQ(probe->Site().ContainerWindow() == form->Surface(), GetParam());
  EXPECT_EQ(probe->Site().Origin(), GetParam() ? kPosition.TopLeft() : Point());
  EXPECT_EQ(probe->Site().GetTopLevelWindow(), form->Handle());
  const int windows = LiveWindows();

  // Closing undoes the activation step by step but does not terminate the control. Showing it
  // later brings only Show, without a second Init, and Terminate comes once the last reference is
  // gone.
  probe->As<IOleObject>()->Close(OLECLOSE_NOSAVE);
  EXPECT_EQ(TakeCalls(), (Lines{"Hide", "Deactivate", "Close"}));
  EXPECT_TRUE(probe->Site().IsClosed());
  EXPECT_EQ(probe->Site().ContainerWindow(), nullptr);
  // Only a control with its own window gives one up on closing.
  EXPECT_EQ(LiveWindows(), GetParam() ? windows : windows - 1);

  EXPECT_EQ(probe->As<IOleObject>()->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
  EXPECT_EQ(TakeCalls(), Lines{"Show"});
  EXPECT_FALSE(probe->Site().IsClosed());

  site->Remove();
  probe.Reset();
  EXPECT_EQ(TakeCalls(), (Lines{"Hide", "Deactivate", "Close", "Terminate"}));
}

TEST_P(InPlace, PaintsFromItsCornerWithinItsBoundsOverTheForm) {
  for (const Rect& position : {kPosition, Rect::At({51, 63}, 70, 90)}) {
    site->Move(position);
    Settle();
    const Screenshot shot = form->Capture();
    EXPECT_EQ(shot.BoundsOf(ProbeControl::kCorner), Rect::At(position.TopLeft(), 10, 10));
    EXPECT_EQ(shot.BoundsOf(ProbeControl::kBody), position.TrimTop(ProbeControl::kStrip));
    // This point is in the strip at the top but right of the corner square, where the control
    // paints nothing and the form has to show through.
    EXPECT_EQ(shot.At(position.TopLeft() + Point(40, 5)), kFormColour);
  }
  EXPECT_TRUE(probe->HadFontAndHollowBrush);

  const int paints = probe->Paints;
  probe->Site().Invalidate();
  EXPECT_TRUE(WaitUntil([&] { return probe->Paints > paints; }));
}

// Each time, the container throws away the paint that the control asked for and draws nothing.
TEST_P(InPlace, AsksForAPaintAfterAChangeOfVisibilityPlaceOrWindow) {
  const auto object = probe->As<IOleObject>();
  const auto inPlace = probe->As<IOleInPlaceObject>();
  const auto activate = [&] {
    object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, nullptr, nullptr);
  };
  const auto placeAt = [&](const Rect& place) {
    const RECT native = place.Native();
    inPlace->SetObjectRects(&native, &native);
  };
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"hidden and shown",
       [&] { object->DoVerb(OLEIVERB_HIDE, nullptr, nullptr, 0, nullptr, nullptr), activate(); }},
      {"moved", [&] { placeAt(kPosition.Offset(5, 3)); }},
      {"activated again", [&] { inPlace->InPlaceDeactivate(), activate(); }},
  };
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    // This request is outstanding when the container validates the window. A control that took it
    // for still pending would not ask again after the change, and the check below would fail.
    probe->Site().Invalidate();
    ValidateRect(probe->Site().ContainerWindow(), nullptr);
    make();
    // The window is asked for anew, as the control may have another one after being activated
    // again.
    EXPECT_TRUE(GetUpdateRect(probe->Site().ContainerWindow(), nullptr, FALSE));
    ValidateRect(probe->Site().ContainerWindow(), nullptr);
  }
}

TEST_P(InPlace, SeesTheContainersUnitsNamesAndControls) {
  const ControlSite& container = probe->Site();
  // The form counts in twips. At 96 dots per inch a pixel is 15 of them, so 7 pixels are 105, and
  // 20 twips are 1.33 pixels, which are not rounded.
  EXPECT_FLOAT_EQ(container.ConvertScaleX(7, smPixels, smContainerPosition), 7 * form->UnitsPerPixel());
  EXPECT_FLOAT_EQ(container.ConvertScaleY(20, smContainerSize, smPixels), 20 / form->UnitsPerPixel());
  EXPECT_EQ(container.GetDisplayName(), L"Probe");
  EXPECT_FALSE(container.AmbientDesignMode());
  // The probe itself is counted, so the edit field comes second.
  ASSERT_EQ(container.ContainerControls().size(), 2u);
  EXPECT_EQ(container.ContainerControls()[1].GetText(L"Name"), L"Other");
  site->SetVisible(false);
  EXPECT_FALSE(container.GetExtenderVisible());
}

TEST_P(InPlace, LearnsOfTheMouseAndTakesNoFocusFromAClick) {
  other->Focus();
  calls.clear();
  mouse::Click(site->ToScreen({12, 34}));
  EXPECT_EQ(probe->LastHit, Point(12, 34));
  EXPECT_EQ(GetFocus(), other->Handle());
  EXPECT_EQ(calls, Lines{});
}

TEST_P(InPlace, KeepsItsPointerOnlyWhileTheMouseIsOnIt) {
  const HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
  // Asks the way a window does on WM_SETCURSOR. The answer is whether the control has set the
  // pointer.
  const auto keep = [&] {
    return probe->Site().KeepMousePointer(reinterpret_cast<WPARAM>(probe->Site().ContainerWindow()),
                                          HTCLIENT);
  };
  mouse::MoveTo(site->ToScreen({12, 34}));
  probe->Site().SetMousePointer(3);
  EXPECT_EQ(GetCursor(), beam);
  // Takes the pointer away, so that the next check passes only if the control sets it again.
  SetCursor(nullptr);
  EXPECT_TRUE(keep());
  EXPECT_EQ(GetCursor(), beam);

  // The control is 60 high, so 100 is below it.
  mouse::MoveTo(site->ToScreen({12, 100}));
  EXPECT_FALSE(keep());
  SetCursor(beam);
  // Going back to 0 shows the arrow at once, even with the mouse elsewhere.
  probe->Site().SetMousePointer(0);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_P(InPlace, GetsKeysAndArrowsAndLeavesTabToTheContainer) {
  other->Focus();
  calls.clear();
  probe->Site().RequestFocus();
  keyboard::Press('A');
  keyboard::Press(VK_DOWN);
  // The letter arrives as key code 65 and then, without Shift, as character 97. The arrow key
  // yields no character, so it has no Press.
  EXPECT_EQ(TakeCalls(), (Lines{"GotFocus", "Down 65", "Press 97", "Down 40"}));
  keyboard::Press(VK_TAB);
  EXPECT_EQ(TakeCalls(), Lines{"LostFocus"});
  EXPECT_EQ(GetFocus(), other->Handle());
  keyboard::Press(VK_TAB);
  EXPECT_EQ(TakeCalls(), Lines{"GotFocus"});
}

TEST_P(InPlace, OffersItsAccessKeyAndTakesTheFocusForIt) {
  other->Focus();
  calls.clear();
  probe->Site().SetAccessKeys(L"p");
  // The lower-case letter is offered as the virtual key P with Alt, since virtual key codes for
  // letters are the capitals.
  CONTROLINFO info{};
  probe->As<IOleControl>()->GetControlInfo(&info);
  ACCEL first{};
  CopyAcceleratorTableW(info.hAccel, &first, 1);
  EXPECT_EQ(first.key, 'P');
  EXPECT_EQ(first.fVirt, FVIRTKEY | FALT);
  probe->As<IOleControl>()->OnMnemonic(nullptr);
  EXPECT_EQ(calls, Lines{"GotFocus"});
}

TEST_P(InPlace, KeepsTheFocusWhileItsEditorHasIt) {
  StartWithFocus();
  UniqueWindow editor = OpenEditor();
  // Asking for the focus while the editor has it must not pull it away from the editor.
  probe->Site().RequestFocus();
  Settle();
  EXPECT_EQ(GetFocus(), editor.get());
  // Destroying the focused editor is no loss for the control either, so the list stays empty.
  editor.reset();
  Settle();
  EXPECT_EQ(TakeCalls(), Lines{});

  editor = OpenEditor();
  SetFocus(other->Handle());
  Settle();
  EXPECT_EQ(TakeCalls(), Lines{"LostFocus"});
}

TEST_P(InPlace, LosesTheFocusFromItsEditorToAnotherControl) {
  // Both probes write to the same list, which shows that the first is told of its loss before the
  // second is told of its gain.
  const auto second = Make<ProbeControl>(calls);
  form->Add(second->Identity(), {.Position = kPosition.Offset(0, 100), .Windowless = GetParam()});
  StartWithFocus();
  const UniqueWindow editor = OpenEditor();
  second->Site().RequestFocus();
  keyboard::Press(VK_F5);
  EXPECT_EQ(TakeCalls(), (Lines{"LostFocus", "GotFocus", "Down 116"}));
  EXPECT_EQ(GetFocus(), second->Site().ContainerWindow());
}

using CarelessContainer = ProbeTest;

// The platform's own host calls no InitNew, has no ambients and cannot invalidate.
TEST_F(CarelessContainer, StillGetsAnInitialisedControlThatRepaints) {
  // Declared first and so unloaded last, after the container whose code it holds has been
  // released.
  const UniqueHandle<HMODULE, FreeLibrary> library(LoadLibraryW(L"atl.dll"));
  using Attach = HRESULT(WINAPI*)(IUnknown*, HWND, IUnknown**);
  const auto attach = std::bit_cast<Attach>(GetProcAddress(library.get(), "AtlAxAttachControl"));
  ASSERT_TRUE(attach);
  UniqueWindow window(CreateWindowW(L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 100, 120, 80, nullptr,
                                    nullptr, nullptr, nullptr));
  ComPtr<IUnknown> container;
  ASSERT_EQ(attach(probe->Identity(), window.get(), &container), S_OK);
  Settle();
  EXPECT_EQ(TakeCalls(), (Lines{"Init", "Show"}));
  EXPECT_EQ(probe->Site().Extent(), Rect::At({}, 120, 80));
  // With no container units to ask for, pixels pass through unchanged.
  EXPECT_EQ(probe->Site().ConvertScaleX(7, smPixels, smContainerSize), 7);
  EXPECT_TRUE(probe->Site().GetExtenderVisible());
  EXPECT_TRUE(probe->Site().ContainerControls().empty());

  probe->Site().Invalidate();
  EXPECT_TRUE(GetUpdateRect(probe->Site().ContainerWindow(), nullptr, FALSE));
  // Destroying the host's window is enough to close the control, without a call to Close.
  window.reset();
  EXPECT_TRUE(probe->Site().IsClosed());
}

}  // namespace
}  // namespace vexo
