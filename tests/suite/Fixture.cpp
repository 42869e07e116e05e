/*
 * Opens a form with one control for a test, works it through its automation object and closes both
 * again. Reopen sets form, site, ui and items, which the helpers use without a check. Helpers that
 * paint, measure, capture or focus also handle the queued messages, so a test reads a state at
 * rest, except in a step of RunModal, where Settle returns at once.
 */
#include "tests/suite/Fixture.h"

namespace vexo {

// Only a RunTimeError is caught; another exception passes on to the caller.
std::optional<host::RunTimeError> FailureOf(const std::function<void()>& call) {
  try {
    call();
    return std::nullopt;
  } catch (const host::RunTimeError& failure) {
    return failure;
  }
}

int ErrorOf(const std::function<void()>& call) {
  const auto failure = FailureOf(call);
  return failure ? failure->Number : 0;
}

Object SolidPicture(COLORREF colour, int width, int height) {
  // A COLORREF has red in its lowest byte, a 32-bit pixel has blue there, so the two are swapped:
  // RGB(255, 0, 0) is 0x0000FF and is stored as 0xFF0000.
  const std::vector<DWORD> pixels(width * height,
                                  RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour)));
  PICTDESC description{};
  description.cbSizeofstruct = sizeof description;
  description.picType = PICTYPE_BITMAP;
  description.bmp.hbitmap = CreateBitmap(width, height, 1, 32, pixels.data());
  ComPtr<IPictureDisp> picture;
  // TRUE makes the picture the owner of the bitmap, so nothing here deletes it.
  OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, &picture);
  return Object(picture.Get());
}

ComPtr<host::Form> ShowForm(const host::FormOptions& options) {
  mouse::MoveAway();
  auto form = Make<host::Form>(options);
  form->Show();
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == form->Handle(); }));
  return form;
}

void ControlTest::TearDown() {
  events.ForgetHandlers();  // what they refer to has ended with the test
  CloseForm();
  // A key or button still held would stay down into the next test.
  ReleaseInput();
  Settle();
}

void ControlTest::Reopen() {
  CloseForm();
  form = ShowForm(formOptions);
  site = form->Add(kControlProgId, controlOptions);
  ui = site->Automation();
  items = ui[L"VexoItems"];
  events.Watch(*site.Get());
  Settle();
  // Drops the events of opening. Handlers set with On stay through a Reopen and have already run
  // for them.
  events.Clear();
}

void ControlTest::CloseControl() {
  if (site) site->Remove();
  // site stays set, so a later CloseForm calls Remove on it once more.
  items = ui = Object();
}

void ControlTest::CloseForm() {
  if (form) form->Close();
  CloseControl();
  site = nullptr;
  form = nullptr;
}

ComPtr<host::ActiveXControl> ControlTest::AddControl(std::wstring name, const Rect& position) {
  auto added = form->Add(kControlProgId, {std::move(name), position, controlOptions.Windowless});
  Settle();
  return added;
}

void ControlTest::MakePlain() { ui.Set(L"BorderStyle", bsNone).Set(L"CaptionStyle", csNone); }

void ControlTest::Resize(int width, int height) {
  site->Move(site->Position().WithWidth(width).WithHeight(height));
}

Point ControlTest::ShowSizeGrip() {
  ui.Set(L"Orientation", orHorizontal);
  Add(L"status", PanelText);
  Resize(300, 22);
  site->SetAlignment(host::Align::Bottom);
  Paint();
  // The width is read back because the alignment may have changed the 300. The point is 4 pixels
  // in from the right edge and 18 down.
  return ToScreen({site->Position().Width() - 4, 18});
}

Object ControlTest::Add(const std::wstring& key, VexoItemType type, std::optional<std::wstring> caption) {
  return items.Call(L"Add", 0, key, caption.value_or(key), type);
}

Object ControlTest::AddSub(const Object& parent, const std::wstring& key, VexoItemType type,
                           std::optional<std::wstring> caption) {
  return parent[L"SubItems"].Call(L"Add", 0, key, caption.value_or(key), type);
}

void ControlTest::AddMany(int count, VexoItemType type) {
  for (int i = 1; i <= count; ++i) Add(L"i" + std::to_wstring(i), type);
}

Object ControlTest::AddImage(const std::wstring& key, COLORREF colour, int size) {
  return ui[L"ListImages"].Call(L"Add", 0, key, SolidPicture(colour, size, size));
}

std::wstring ControlTest::SelectedKey() const {
  const Object selected = ui[L"SelectedItem"];
  return selected ? selected.Text(L"Key") : L"";
}

Rect ControlTest::RectOf(const Object& item) {
  form->Update();
  Settle();
  // Members are in the form's units: at 15 units to a pixel, a Left of 345 gives 23.
  const auto pixels = [&](const wchar_t* member) {
    return RoundToEven(item.Number(member) / form->UnitsPerPixel());
  };
  return Rect::At({pixels(L"Left"), pixels(L"Top")}, pixels(L"Width"), pixels(L"Height"));
}

void ControlTest::Paint() {
  const auto painted = form;  // a handler may start again with another
  painted->Invalidate();
  painted->Update();
  Settle();
}

Screenshot ControlTest::Capture() {
  // Nothing is invalidated here, unlike in Paint, so a repaint that the control forgot to ask for
  // shows up as old pixels.
  form->Update();
  Settle();
  return Screenshot::OfWindow(form->Surface(), site->Position());
}

void ControlTest::Focus() {
  site->Focus();
  Settle();
}

}  // namespace vexo
