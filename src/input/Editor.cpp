#include "input/Editor.h"

#include "framework/Error.h"
#include "framework/WindowHelpers.h"
#include "input/Focus.h"
#include "input/Selection.h"
#include "render/Layout.h"

namespace vexo {
namespace {

constexpr int kToEnd = -1;

EditWindow::Range RangeOf(const EditOptions& options) {
  if (options.SelLength == kToEnd) return {options.SelStart, kToEnd};
  const int64_t end = int64_t{options.SelStart} + options.SelLength;
  return {options.SelStart, static_cast<int>(std::clamp<int64_t>(end, INT_MIN, INT_MAX))};
}

// Hiding a window that has the focus hands that to its parent.
void Dismiss(std::shared_ptr<EditWindow> window) {
  if (!window) return;
  window->Listen({});
  ShowWindow(window->Handle(), SW_HIDE);
}

}  // namespace

Editor::~Editor() { Dismiss(std::move(mWindow)); }

ComPtr<VexoItem> Editor::EditedItem() const {
  VexoItem* item = mItem.Get();
  return item && item->IsInControl() ? item : nullptr;
}

bool Editor::CanEdit(const VexoItem& item) const {
  return mControl.GetContainerHwnd() && !mControl.site.IsClosed() &&
         mControl.selection.SelectedItem().Get() == &item;
}

Editor::Look Editor::LookOf(const VexoItem& item) const {
  const ItemTraits& traits = item.Traits();
  DWORD style = traits.IsMultiLine ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL;
  if (traits.IsRightAlignValue) style |= ES_RIGHT;
  if (traits.IsPassword) style |= ES_PASSWORD;
  if (mOptions.Locked) style |= ES_READONLY;
  return {style, item.Bold()};
}

// The part of the field that the control shows, in the container's client area; where the container
// cuts the control is its own business. Spaces or a control far wider than the screen would stretch the
// field beyond what the system's edit control can manage.
Rect Editor::PositionOf(const Rect& box) const {
  const Layout& layout = mControl.layout;
  const Rect field = box.Intersect(layout.ItemArea()).Intersect(layout.Bounds());
  return modAPI::WithinWindowReach(field.Offset(mControl.site.Origin()));
}

void Editor::ShowEditor(VexoItem& item, const Rect& box) {
  mEditPlaced = true;
  if (mAskingHost) {
    mMissedPaint = true;
    return;
  }
  const Rect position = PositionOf(box);
  if (position.IsEmpty() || mControl.IsDesignMode()) return EndEdit();

  if (mItem.Get() != &item || !GetEditHwnd()) {
    BeginEdit(item, position);
  } else if (LookOf(item) != mLook) {
    OpenWindow(item, position, mWindow->SelectedRange());
  } else {
    const auto window = mWindow;
    window->Move(position);
    window->SetText(item.Value());
    if (TakesPendingFocus()) SetFocus(window->Handle());
  }
}

void Editor::BeginEdit(VexoItem& item, const Rect& position) {
  // A handler that sent the focus elsewhere must not have it taken back.
  const bool hadFocus = mControl.focus.HasFocus();
  const auto stillWanted = [&] { return CanEdit(item) && (mControl.focus.HasFocus() || !hadFocus); };
  EndEdit();
  if (!stillWanted()) return;
  {
    const ScopedValue asking(mAskingHost, true);
    mOptions = mControl.events.BeforeEdit(item);
  }
  if (stillWanted()) {
    mEditOldText = item.Value();
    OpenWindow(item, position, RangeOf(mOptions));
  }
  // A paint inside either event may have reset it.
  mEditPlaced = true;
  RepaintIfMissed();
}

void Editor::OpenWindow(VexoItem& item, const Rect& position, EditWindow::Range selection) {
  const Look look = LookOf(item);
  const auto window = std::make_shared<EditWindow>(mControl.GetContainerHwnd(), look.Style, position,
                                                   mControl.appearance.MakeFont(look.Bold));
  if (!window->Handle() || !CanEdit(item)) return;
  const bool takesFocus = TakesPendingFocus() || EditHasFocus();
  // The window that is replaced goes last, so that the focus passes straight from one to the other.
  auto replaced = std::exchange(mWindow, window);
  if (replaced) replaced->Listen({});
  mItem = &item;
  mLook = look;

  window->SetText(item.Value());
  if (mOptions.MaxLength > 0) window->Send(EM_LIMITTEXT, mOptions.MaxLength);
  window->Select(selection);
  window->Listen({[this](UINT message, WPARAM& wParam) { return FilterMessage(message, wParam); },
                  [this] { StoreText(); }});
  ShowWindow(window->Handle(), SW_SHOWNA);
  if (takesFocus) SetFocus(window->Handle());
  Dismiss(std::move(replaced));
}

// Not while the form is inactive: a window of the host's, such as a message box, has the focus then.
bool Editor::TakesPendingFocus() {
  return mControl.focus.ContainerActive() && std::exchange(mEditFocusPending, false);
}

void Editor::EndEdit() {
  const ComPtr<VexoItem> item = EditedItem();
  mItem = {};
  if (item) {
    const ScopedValue asking(mAskingHost, true);
    if (mControl.events.AfterEdit(*item.Get()) == Verdict::Cancel && item->IsInControl()) {
      Quietly([&] { item->SetValue(mEditOldText); });
    }
  }
  Dismiss(std::move(mWindow));
  RepaintIfMissed();
}

void Editor::RepaintIfMissed() {
  if (!mAskingHost && std::exchange(mMissedPaint, false)) mControl.layout.Refresh();
}

void Editor::CatchUp() {
  const bool left = mWindow && EditedItem() != mControl.selection.SelectedItem();
  const HWND container = mControl.GetContainerHwnd();
  if (!container || !(left || (mEditFocusPending && !EditHasFocus()))) return;
  mControl.layout.Refresh();
  UpdateWindow(container);
}

void Editor::EndPaint() {
  if (mWindow && !mEditPlaced) EndEdit();
}

void Editor::ItemsRemoved() {
  if (mWindow && !mAskingHost && !EditedItem()) EndEdit();
}

void Editor::SystemColorsChanged() {
  if (GetEditHwnd()) InvalidateRect(GetEditHwnd(), nullptr, TRUE);
}

LRESULT Editor::EditNotify(UINT message, WPARAM wParam) {
  if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC) {
    return reinterpret_cast<LRESULT>(ApplyColors(reinterpret_cast<HDC>(wParam)));
  }
  if (const auto window = mWindow; window && message == WM_COMMAND && HIWORD(wParam) == EN_UPDATE) {
    window->NoteUpdate();
  }
  return 0;
}

HBRUSH Editor::ApplyColors(HDC dc) const {
  const VexoItem* item = mItem.Get();
  if (!item) return GetSysColorBrush(COLOR_WINDOW);
  const OleColor selectedBack = item->ValueSelectedBackColor();
  const COLORREF back =
      modAPI::TranslateColor(selectedBack == kNoColor ? item->ValueBackColor() : selectedBack);
  SetTextColor(dc, modAPI::TranslateColor(item->ValueSelectedForeColor()));
  SetBkColor(dc, back);
  SetDCBrushColor(dc, back);
  return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

void Editor::StoreText() {
  const ComPtr<Control> held = &mControl;
  if (const auto item = EditedItem()) item->SetValue(mWindow->Text());
}

bool Editor::FilterMessage(UINT message, WPARAM& wParam) {
  const ComPtr<Control> held = &mControl;
  const auto key = static_cast<short>(wParam);
  switch (message) {
    case WM_SETFOCUS:
      mControl.focus.TakeFocus();
      return true;
    case WM_KILLFOCUS:
      mControl.site.ChildLostFocus(reinterpret_cast<HWND>(wParam));
      return true;
    case WM_CONTEXTMENU:
      return AllowsContextMenu();
    case WM_KEYDOWN:
      return mControl.events.KeyDown(key, modAPI::HeldShiftKeys()) != 0;
    case WM_KEYUP:
      return mControl.events.KeyUp(key, modAPI::HeldShiftKeys()) != 0;
    case WM_CHAR:
      if (wParam > SHRT_MAX) return true;  // beyond what the event can carry
      wParam = static_cast<wchar_t>(mControl.events.KeyPress(key));
      return wParam != 0;
    case WM_LBUTTONUP:
      if (const auto item = EditedItem()) mControl.selection.ItemClick(*item.Get());
      return true;
    default:
      return true;
  }
}

bool Editor::AllowsContextMenu() {
  const ControlSite& site = mControl.site;
  const Point at = modAPI::GetMessageClientPos(mControl.GetContainerHwnd()) - site.Origin();
  const float x = site.ConvertScaleX(at.x, smPixels, smContainerPosition);
  const float y = site.ConvertScaleY(at.y, smPixels, smContainerPosition);
  return mControl.events.BeforeContextMenu(EditedItem().Get(), x, y) == Verdict::Proceed;
}

}  // namespace vexo
