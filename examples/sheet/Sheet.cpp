// Draws every item type in every state, once for each orientation, into two PNG files:
//   sheet FOLDER
// It works the control as a user would, so leave the mouse alone while it runs.

#include <cstdio>

#include "KytVexoUI.h"
#include "framework/TypeInfo.h"
#include "host/Form.h"
#include "host/MessageLoop.h"

namespace vexo {
namespace {

using host::Object;

// The values double as indexes into kStateNames and as column numbers, so both lists must keep the
// same order and length.
enum State { stNormal, stHot, stPressed, stSelected, stDisabled };

constexpr const wchar_t* kStateNames[] = {L"normal", L"hot", L"pressed", L"selected, checked", L"disabled"};
constexpr wchar_t kProgId[] = L"KytVexoUI.VexoUI";
constexpr int kNameWidth = 150;
constexpr int kCellWidth = 170;
constexpr int kHeadHeight = 20;
constexpr int kGap = 4;
constexpr DWORD kPatience = 5000;

struct ItemKind {
  std::wstring Name;
  VexoItemType Type;

  // Both ends count. The ranges rest on the numeric order of the enumeration, so a type numbered
  // between two others joins their range.
  bool Within(VexoItemType first, VexoItemType last) const { return Type >= first && Type <= last; }
};

// Reads the item types from the control's own type library, so the sheet follows the enumeration
// without a list to maintain here. It goes from an instance's type information to the library that
// contains it, and finds the enumeration there by name.
std::vector<ItemKind> ItemKinds() {
  ComPtr<ITypeInfo> control, enumeration;
  ComPtr<ITypeLib> library;
  UINT position = 0;
  MEMBERID id = 0;
  // Goes in as the most matches wanted and comes back as the number found. FindName can succeed
  // without a match, which is why the count is checked as well.
  USHORT found = 1;
  wchar_t name[] = L"VexoItemType";
  if (FAILED(Object::Create(kProgId).Dispatch()->GetTypeInfo(0, LOCALE_NEUTRAL, &control)) ||
      FAILED(control->GetContainingTypeLib(&library, &position)) ||
      FAILED(library->FindName(name, 0, &enumeration, &id, &found)) || found == 0)
    throw std::runtime_error("The control does not describe its item types.");

  std::vector<ItemKind> kinds;
  for (const auto& [constant, value] : ConstantsOf(*enumeration.Get())) {
    kinds.push_back({constant, static_cast<VexoItemType>(value)});
  }
  return kinds;
}

// SaveSheet adds these heights up for the page and again for each row, and Draw sizes the control
// by them, so all must get the same answer for a kind and orientation.
int CellHeight(const ItemKind& kind, OrientationConstants orientation) {
  if (kind.Type == GroupHeaderObject) return orientation == orVertical ? 50 : 90;
  const bool tall = kind.Within(ToolBelowDefault, ToolBelowMixed) ||
                    kind.Within(ViewBarDefault, ViewBarButtonGroup) || kind.Within(TabFlat, TabFlatInvert);
  return tall ? 46 : 28;
}

std::wstring SampleValue(const ItemKind& kind) {
  // The value is the name under which Stage adds its native button; the two must stay alike.
  if (kind.Within(MiscObject, MiscObjectFlat) || kind.Type == PropertyObject ||
      kind.Type == GroupHeaderObject)
    return L"Guest";
  if (kind.Within(PanelProgress, PanelProgressSmooth) || kind.Within(Progress, ProgressSmooth)) return L"60";
  if (kind.Within(ColorListItem, ColorOLE) || kind.Type == PropertyColor) return L"&H0080FF";
  // The ranges tested above come first, as some of them would also pass this wider test.
  return kind.Type >= ListItemDefault ? L"Value" : L"";
}

// A ball on the colour that the control takes for transparent.
Object SamplePicture() {
  constexpr int kSize = 16;
  const WindowDC screen;
  const UniqueDC dc(CreateCompatibleDC(screen));
  PICTDESC description{
      sizeof description, PICTYPE_BITMAP, {{CreateCompatibleBitmap(screen, kSize, kSize), nullptr}}};
  {
    const Selected bitmap(dc.get(), description.bmp.hbitmap);
    const Selected brush(dc.get(), GetStockObject(DC_BRUSH));
    SetDCBrushColor(dc.get(), RGB(255, 0, 255));
    PatBlt(dc.get(), 0, 0, kSize, kSize, PATCOPY);
    SetDCBrushColor(dc.get(), RGB(0, 200, 80));
    Ellipse(dc.get(), 0, 0, kSize, kSize);
  }
  ComPtr<IDispatch> picture;
  // TRUE hands the bitmap over to the picture, which deletes it with itself, so it is not freed
  // here.
  OleCreatePictureIndirect(&description, IID_IDispatch, TRUE, &picture);
  return Object(picture.Get());
}

// A form with a control that shows one item at a time.
class Stage : Pinned {
 public:
  explicit Stage(OrientationConstants orientation) : mOrientation(orientation) {
    mControl = mForm->Add(kProgId, {.Name = L"Sample"});
    mGuest = mForm->AddNative(L"BUTTON", L"Guest", {});
    mGuest->SetText(L"Guest");
    // Records the name of each event, for Send to wait on.
    mControl->OnAny([this](const host::Event& event) { mSeen.push_back(event.Name); });
    mUI = mControl->Automation();
    mUI.Set(L"ShowTreeLines", false)
        .Set(L"Orientation", orientation)
        .Set(L"BorderStyle", bsNone)
        .Set(L"CaptionStyle", csNone);
    mUI.Set(L"ScrollBarStyle", sbNone).Set(L"BackStyle", bkOpaque);
    mUI[L"ListImages"].Call(L"Add", 0, L"ball", SamplePicture());
    mForm->Show();
  }

  void Draw(HDC sheet, Point corner, const ItemKind& kind, State state) {
    // Two presses in one place would make a double click.
    mShifted = !mShifted;
    // The two places start at 10 and 150 from the top. The tallest cell is 90, so they do not
    // overlap.
    const Rect cell = Rect::At({10, mShifted ? 150 : 10}, kCellWidth, CellHeight(kind, mOrientation));
    mControl->Move(cell);
    const Object item = AddSample(kind);
    Enter(state, item);
    // Lets the control finish painting the new state before its pixels are copied.
    Settle();
    // With the editor and the hosted control, which are child windows.
    const HDC surface = GetDCEx(mForm->Surface(), nullptr, DCX_CACHE);
    BitBlt(sheet, corner.x, corner.y, cell.Width(), cell.Height(), surface, cell.left, cell.top, SRCCOPY);
    ReleaseDC(mForm->Surface(), surface);

    // Puts everything back for the next cell, in this order: the button comes up while the pointer
    // is still on the item, then the pointer leaves, and only then is the item removed.
    if (state == stPressed) Send(MOUSEEVENTF_LEFTUP, L"MouseUp");
    if (state == stHot || state == stPressed) MoveMouse({0, 0});
    item.Set(L"Selected", false);
    mUI[L"VexoItems"].Call(L"Clear");
    mGuest->SetVisible(false);
  }

 private:
  Object AddSample(const ItemKind& kind) {
    const Object item = mUI[L"VexoItems"].Call(L"Add", 0, L"", L"Text", kind.Type, L"ball");
    item.Set(L"Value", SampleValue(kind));
    if (kind.Within(MenuDefault, MenuFullRow)) item.Set(L"Shortcut", L"F5");
    // These have no size of their own in a row.
    const bool fillsRow =
        kind.Within(PropertyGroup, GroupToolbox) || kind.Type == MiscLabel || kind.Type == MenuSeparator;
    if (fillsRow && mOrientation == orHorizontal) item.Set(L"Width", kCellWidth - kGap);
    // Set for each sample, as one control serves all kinds and would keep the colour of the last.
    mUI.Set(L"BackColor", GetSysColor(kind.Within(ViewBarDefault, ViewBarSmallButtonGroup) ? COLOR_BTNSHADOW
                                                                                           : COLOR_BTNFACE));
    Settle();
    return item;
  }

  void Enter(State state, const Object& item) {
    switch (state) {
      case stNormal:
        return;
      case stHot:
      // A press needs the pointer on the item first, so it shares the first step with the hot
      // state.
      case stPressed:
        MoveMouse(mControl->ToScreen(PointOn(item)));
        if (state == stPressed) Send(MOUSEEVENTF_LEFTDOWN, L"MouseDown");
        return;
      case stSelected:
        mControl->Focus();
        item.Set(L"Checked", true).Set(L"Selected", true);
        return;
      case stDisabled:
        item.Set(L"Enabled", false);
        return;
    }
  }

  // Picks a spot inside the item, relative to the control. In a vertical layout x follows the
  // alignment: 85 for centred, 140 for right and 30 otherwise, in a cell 170 wide.
  Point PointOn(const Object& item) const {
    const auto type = static_cast<VexoItemType>(item.Int(L"ItemType"));
    if (mOrientation == orHorizontal) return {12, mControl->Position().Height() / 2};
    const int alignment = item.Int(L"Alignment");
    const int x = alignment == alCenter ? kCellWidth / 2 : alignment == alRightJustify ? kCellWidth - 30 : 30;
    return {x, type == TabFlat || type == TabFlatInvert ? 20 : 8};
  }

  void MoveMouse(Point point) {
    SetCursorPos(point.x, point.y);
    // The control learns from a timer that the mouse has left.
    if (point == Point()) host::RunUntil([&] { return !mUI[L"HotItem"]; }, kPatience);
    Settle();
  }

  void Send(DWORD button, const wchar_t* event) {
    // Forgets earlier events, so that the wait ends only on one that this press or release caused.
    mSeen.clear();
    // Acts wherever the pointer is, so MoveMouse has to come first. The input arrives through the
    // message queue, hence the wait, which gives up after a tenth of kPatience and goes on without
    // an error.
    mouse_event(button, 0, 0, 0, 0);
    // No event comes when the press lands on the editor or the hosted control.
    host::RunUntil([&] { return std::ranges::count(mSeen, event) > 0; }, kPatience / 10);
    Settle();
  }

  static void Settle() {
    while (host::DispatchNextMessage()) continue;
  }

  OrientationConstants mOrientation;
  std::vector<std::wstring> mSeen;
  ComPtr<host::Form> mForm = Make<host::Form>();
  ComPtr<host::ActiveXControl> mControl;
  ComPtr<host::NativeControl> mGuest;
  Object mUI;
  bool mShifted = false;
};

// State 2 starts at 150 + 2 × 174 = 498. The number of states, 5, gives 1020, which SaveSheet uses
// as the width of the page.
int ColumnLeft(int state) { return kNameWidth + state * (kCellWidth + kGap); }

void SaveSheet(const std::vector<ItemKind>& kinds, OrientationConstants orientation,
               const std::wstring& path) {
  Rect page{0, 0, ColumnLeft(std::size(kStateNames)), kHeadHeight};
  for (const ItemKind& kind : kinds) page.bottom += CellHeight(kind, orientation) + kGap;

  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const HDC sheet = dc.get();
  const UniqueBitmap paper(CreateCompatibleBitmap(WindowDC(), page.right, page.bottom));
  const Selected selectedPaper(sheet, paper.get());
  const Selected selectedFont(sheet, GetStockObject(DEFAULT_GUI_FONT));
  PatBlt(sheet, 0, 0, page.right, page.bottom, WHITENESS);
  const auto write = [&](int x, int y, std::wstring_view text) {
    TextOutW(sheet, x, y + kGap, text.data(), text.size());
  };

  Stage stage(orientation);
  // Goes column by column with one stage for them all; y starts again below the heads and grows by
  // the same steps that made up the page's height.
  for (int state = stNormal; state <= stDisabled; ++state) {
    write(ColumnLeft(state), 0, kStateNames[state]);
    int y = kHeadHeight;
    for (const ItemKind& kind : kinds) {
      write(kGap, y, kind.Name);
      stage.Draw(sheet, {ColumnLeft(state), y}, kind, static_cast<State>(state));
      y += CellHeight(kind, orientation) + kGap;
    }
  }
  if (!host::Screenshot(sheet, page).SavePng(path))
    throw std::runtime_error("Cannot write " + host::Narrow(path));
}

}  // namespace
}  // namespace vexo

int wmain(int argc, wchar_t** argv) {
  OleInitialize(nullptr);
  int status = EXIT_SUCCESS;
  // The objects made inside end with this block, on success and on failure alike, so they are
  // released before OleUninitialize.
  try {
    const std::wstring folder = argc > 1 ? argv[1] : L".";
    const auto kinds = vexo::ItemKinds();
    vexo::SaveSheet(kinds, orVertical, folder + L"/sheet-vertical.png");
    vexo::SaveSheet(kinds, orHorizontal, folder + L"/sheet-horizontal.png");
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    status = EXIT_FAILURE;
  }
  OleUninitialize();
  return status;
}
