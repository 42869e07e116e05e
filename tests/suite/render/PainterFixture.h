// A plain control of one colour, on which the tests find what was painted by its colours.
#pragma once

#include "drawing/Colors.h"
#include "tests/suite/Fixture.h"

namespace vexo {

// An image list of 16 bits keeps these as they are.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kPaper = RGB(250, 230, 190);

class PainterTest : public ControlTest {
 protected:
  void SetUp() override { Start(orVertical); }

  void Start(OrientationConstants orientation) {
    Reopen();
    MakePlain();
    ui.Set(L"Orientation", orientation).Set(L"BackStyle", bkOpaque).Set(L"BackColor", kPaper);
    ui.Set(L"ScrollBarStyle", sbNone).Set(L"ShowTreeLines", false);
    if (orientation == orHorizontal) Resize(300, 30);
  }

  // The only item from now on.
  Object Only(VexoItemType type, const std::wstring& caption = L"Hill") {
    items.Call(L"Clear");
    return Add(L"item", type, caption);
  }

  Rect RowOf(const Object& item) { return RectOf(item).WithLeft(0).WithRight(site->Position().Width()); }
  // Selecting a field may have brought the focus along.
  void Unfocus() { form->AddNative(L"BUTTON", L"Other", Rect::At({400, 10}, 40, 20))->Focus(); }

  Rect Find(OleColor color) { return Capture().BoundsOf(modAPI::TranslateColor(color)); }
  bool Shows(OleColor color) { return !Find(color).IsEmpty(); }
  bool Shows(OleColor color, Point point) { return Capture().At(point) == modAPI::TranslateColor(color); }
};

}  // namespace vexo
