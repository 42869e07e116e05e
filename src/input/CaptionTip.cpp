#include "input/CaptionTip.h"

#include "drawing/Shapes.h"
#include "drawing/TextDrawing.h"
#include "framework/WindowHelpers.h"
#include "input/InputLine.h"
#include "input/ModuleState.h"
#include "input/Mouse.h"
#include "render/Layout.h"

namespace vexo {
namespace {

constexpr Window::Style kBoxStyle{L"frmTooltipsTrack", WS_POPUP,
                                  WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE};
constexpr int kHandCursor = 1001;
constexpr int kTextInset = 2;

int CaptionWidth(const Appearance& appearance, VexoItem& item) {
  const WindowDC screen;
  const UniqueFont font = appearance.MakeFont();
  const Selected selected(screen, font.get());
  return LimitPixels(modAPI::MeasureText(screen, item.Caption(), item.Painted().DrawnStyle).Width());
}

}  // namespace

void CaptionTip::ShowCaptionTip(VexoItem& item) {
  const HWND container = mControl.GetContainerHwnd();
  const Rect caption = item.Rects().CaptionTip;
  // The rectangle of a menu entry is one of its popup.
  if (!container || item.IsSubItem() || caption.IsEmpty() ||
      caption.Intersect(mControl.layout.ItemArea()) != caption) {
    return HideCaptionTip();
  }
  if (!mBox) {
    mBox = std::make_unique<Window>(kBoxStyle, nullptr, Rect{},
                                    [this](HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
                                      return HandleMessage(box, message, wParam, lParam);
                                    });
  }
  mItem = &item;
  const HWND box = modAPI::Module().TipWindowHwnd = mBox->Handle();
  if (!box) return;
  const Point corner = modAPI::ToScreen(container, mControl.site.Origin() + caption.TopLeft());
  const Rect position = modAPI::WithinWindowReach(
      Rect::At({corner.x - kTextInset, corner.y}, CaptionWidth(mControl.appearance, item) + 2 * kTextInset,
               caption.Height()));
  InvalidateRect(box, nullptr, FALSE);
  SetWindowPos(box, HWND_TOPMOST, position.left, position.top, position.Width(), position.Height(),
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void CaptionTip::HideCaptionTip() {
  if (!mBox) return;
  HWND& shown = modAPI::Module().TipWindowHwnd;
  if (shown == mBox->Handle()) shown = nullptr;
  mBox.reset();
}

void CaptionTip::ItemsRemoved() {
  if (!mItem.Get() || !mItem.Get()->IsInControl()) HideCaptionTip();
}

std::optional<LRESULT> CaptionTip::HandleMessage(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  const ComPtr<Control> held = &mControl;
  switch (message) {
    case WM_PAINT:
      PaintCaptionTip(PaintDC(box), modAPI::ClientRectOf(box));
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_SETCURSOR:
      if (!mItem.Get() || !mItem.Get()->HandPointer()) return std::nullopt;
      SetCursor(LoadCursorW(ModuleInstance(), MAKEINTRESOURCEW(kHandCursor)));
      return TRUE;
  }
  if (message < WM_MOUSEFIRST || message > WM_MBUTTONDBLCLK) return std::nullopt;
  // A click on the box is one on the control, and takes its turn as one; a move over it waits as one would.
  const bool click = message != WM_MOUSEMOVE;
  modAPI::InputLine& line = modAPI::LineOf(mControl.GetContainerHwnd());
  if (line.Defers(box, message, wParam, lParam, true)) return 0;
  std::optional<modAPI::InputLine::Work> work;
  if (click) work.emplace(line);
  return HandleMouse(box, message, lParam);
}

std::optional<LRESULT> CaptionTip::HandleMouse(HWND box, UINT message, LPARAM position) {
  const short shift = modAPI::HeldShiftKeys();
  switch (message) {
    case WM_MOUSEMOVE:
      return ForwardMouse(box, message, modAPI::HeldButtons(), shift, position);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      return ForwardMouse(box, message, bmLeft, shift, position);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return ForwardMouse(box, message, bmRight, shift, position);
    case WM_MBUTTONDOWN:
      return ForwardMouse(box, WM_RBUTTONDOWN, bmMiddle, shift, position);
    case WM_MBUTTONUP:
      return ForwardMouse(box, WM_RBUTTONUP, bmMiddle, shift, position);
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      return ForwardMouse(box, WM_LBUTTONDBLCLK, 0, 0, position);
    default:
      return std::nullopt;
  }
}

void CaptionTip::PaintCaptionTip(HDC dc, const Rect& box) const {
  modAPI::FillRectColor(dc, box, kInfoBack);
  modAPI::FrameRectColor(dc, box, kBlack);
  VexoItem* item = mItem.Get();
  if (!item) return;
  const UniqueFont font = mControl.appearance.MakeFont();
  const Selected selected(dc, font.get());
  SetBkMode(dc, TRANSPARENT);
  modAPI::DrawText(dc, item->Caption(), box.TrimLeft(kTextInset), kInfoText, item->Painted().DrawnStyle);
}

// The box is not there as far as the mouse is concerned. The point is the message's: in a quick burst the
// pointer has already moved on.
LRESULT CaptionTip::ForwardMouse(HWND box, UINT message, short button, short shift, LPARAM position) {
  Point point = modAPI::PointOf(position);
  MapWindowPoints(box, mControl.GetContainerHwnd(), &point, 1);
  mControl.mouse.HandleMouseMessage({message, button, shift, point});
  return 0;
}

}  // namespace vexo
