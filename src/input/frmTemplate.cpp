#include "input/frmTemplate.h"

#include "framework/WindowHelpers.h"
#include "input/ControlEvents.h"
#include "input/DropDowns.h"
#include "input/Focus.h"
#include "input/Keyboard.h"
#include "input/ModuleState.h"
#include "input/Selection.h"
#include "input/Slots.h"
#include "items/ItemActions.h"
#include "render/Layout.h"

namespace vexo {
namespace {

constexpr Window::Style kListWindow{L"KytVexoDropDown", WS_POPUP,
                                    WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE};
constexpr int kMaxRows = 8;
constexpr int kBorders = 2;

void TakeLooks(Control& list, Control& owner, OleColor borderColor) {
  Appearance& looks = list.appearance;
  looks.BackStyle = bkOpaque;
  looks.BorderStyle = bsSingleLine;
  looks.BorderColor = borderColor;
  looks.CaptionStyle = csNone;
  looks.ForeColor = kBlack;
  looks.ShowFocusRect = false;
  looks.MyFont = owner.appearance.MyFont;
  looks.FontSource = owner.appearance.FontSource;
  looks.IndentSize = owner.appearance.IndentSize;
  looks.ShowTreeLines = owner.appearance.ShowTreeLines;
  looks.PlusMinusStyle = owner.appearance.PlusMinusStyle;
  list.layout.MarkFontDirty();

  ComPtr<IDispatch> images = owner.images.ExternalImageList();
  if (!images) images = Query<IDispatch>(owner.Whole().Identity());
  Quietly([&] { list.images.SetExternalImageList(images.Get()); });
}

void CopyStyles(const VexoItem& from, VexoItem& to) {
  to.SetBold(from.Bold());
  to.SetItalic(from.Italic());
  to.SetUnderLine(from.UnderLine());
  to.SetHotBold(from.HotBold());
  to.SetHotItalic(from.HotItalic());
  to.SetHotUnderline(from.HotUnderline());
  to.SetSelectedBold(from.SelectedBold());
  to.SetSelectedItalic(from.SelectedItalic());
  to.SetSelectedUnderline(from.SelectedUnderline());
  to.SetHotImage(from.HotImage());
  to.SetSelectedImage(from.SelectedImage());
  to.SetDisabledImage(from.DisabledImage());
  to.SetAlignment(from.Alignment());
  to.SetHandPointer(from.HandPointer());
}

void CopyColors(const VexoItem& from, VexoItem& to) {
  to.SetForeColor(from.ForeColor());
  to.SetBackColor(from.BackColor());
  to.SetHotForeColor(from.HotForeColor());
  to.SetHotBackColor(from.HotBackColor());
  to.SetSelectedForeColor(from.SelectedForeColor());
  to.SetSelectedBackColor(from.SelectedBackColor());
  to.SetValueForeColor(from.ValueForeColor());
  to.SetValueBackColor(from.ValueBackColor());
  to.SetValueSelectedForeColor(from.ValueSelectedForeColor());
  to.SetValueSelectedBackColor(from.ValueSelectedBackColor());
  to.SetAreaBackColor(from.AreaBackColor());
  to.SetHotAreaBackColor(from.HotAreaBackColor());
}

void AddCopy(VexoItems& items, VexoItem& from) {
  const auto to = items.AddItem(0, from.Key(), from.Caption(), from.ItemType(), from.Image());
  if (!to) return;
  // With its events on, or through Value, one state of the copy would change another.
  to->SetEventsEnabled(false);
  to->SetChecked(from.Checked());
  to->SetExpanded(from.Expanded());
  to->SetEventsEnabled(true);
  to->StoreValue(from.Value());
  to->SetEnabled(from.Enabled());
  to->SetVisibility(from.Visibility());
  to->SetIndent(from.Indent());
  to->SetHotTrackSelect(from.HotTrackSelect());
  to->SetDescription(from.Description());
  to->SetToolTipText(from.ToolTipText());
  to->SetShortcut(from.Shortcut());
  to->SetTag(from.Tag());
  if (!from.AutoHeight()) to->SetFixedHeight(from.CalcHeight());
  if (!from.AutoWidth()) to->SetFixedWidth(from.CalcWidth());
  CopyStyles(from, *to.Get());
  CopyColors(from, *to.Get());
}

void Fill(Control& list, const VexoItem& parentItem) {
  list.layout.StoreRedraw(false);
  for (int index = 1; index <= parentItem.SubItemCount(); ++index) {
    const ComPtr<VexoItem> subItem = parentItem.SubItemAt(index);
    Quietly([&] { AddCopy(list.items, *subItem.Get()); });
  }
  list.layout.StoreRedraw(true);
  list.layout.PrepareToPaint();
}

struct Rows {
  int Height = 0;
  bool Scroll = false;
};

Rows FirstRows(const VexoItems& items) {
  int height = 0;
  for (int index = 1, counted = 0; index <= items.Count(); ++index) {
    if (items.At(index)->Visibility() != viVisible) continue;
    if (++counted > kMaxRows) return {height, true};
    height += items.At(index)->CalcHeight();
  }
  return {height, false};
}

int WidestEntry(const VexoItems& items) {
  int widest = 0;
  for (int index = 1; index <= items.Count(); ++index) {
    widest = std::max(widest, items.At(index)->NaturalWidth());
  }
  return widest;
}

Rect ScreenAround(const Rect& area) {
  const RECT native = area.Native();
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromRect(&native, MONITOR_DEFAULTTONEAREST), &monitor);
  return Rect::From(monitor.rcMonitor);
}

}  // namespace

bool frmTemplate::Show(const Rect& cell, OleColor borderColor) {
  const auto owner = mOwner.Lock();
  mOwnerItemRect = cell;
  mList = owner->CreateControl();
  const Rect position = modAPI::WithinWindowReach(cell);
  mWindow = std::make_unique<Window>(
      kListWindow, nullptr, position,
      [this](HWND window, UINT message, WPARAM, LPARAM) { return WindowMessage(window, message); });
  mSite = Make<EmbeddedControl>(Handle(), true);
  if (!Handle() ||
      !mSite->Open(mList->Whole().Identity(), Rect::At({}, position.Width(), position.Height()))) {
    return false;
  }

  TakeLooks(*mList.Get(), *owner.Get(), borderColor);
  Fill(*mList.Get(), *mParentItem.Get());
  FitToContent();
  const int current = FindSubItemByCaption(*mParentItem.Get(), mParentItem->Value());
  if (const ComPtr<VexoItem> entry = mList->items.At(current)) {
    entry->SetSelected(true);
    mList->layout.SetTopIndex(current);
  }

  mSite->OnEvent([link = WeakLink(this)](DISPID event, std::span<VARIANT> arguments) {
    if (const auto form = link.Lock()) form->ListEvent(event, arguments);
  });
  mList->AttachIfPending();
  mList->focus.SetContainerActive(true);
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  return Handle() != nullptr;
}

void frmTemplate::Close() {
  // An entry that is selected by resting on it makes the list the control that gets the keys.
  if (mList && modAPI::GetFocusControl() == mList) modAPI::SetFocusControl(mOwner.Get());
  if (mSite) mSite->Close();
  mWindow.reset();
}

// Below the cell where there is room, and between one and two times as wide.
void frmTemplate::FitToContent() {
  const Rows rows = FirstRows(mList->items);
  if (std::exchange(mContentHeight, rows.Height) == rows.Height) return;

  const Rect& cell = mOwnerItemRect;
  const Rect screen = ScreenAround(cell);
  const int wanted =
      WidestEntry(mList->items) + (rows.Scroll ? GetSystemMetrics(SM_CXVSCROLL) : 0) + kBorders;
  const int width = std::max(cell.Width(), std::min(wanted, 2 * cell.Width()));
  const int height = std::min(rows.Height + kBorders, screen.Height());
  const int top =
      cell.bottom + height <= screen.bottom ? cell.bottom : std::max(cell.top - height, screen.top);
  const Rect position = modAPI::WithinWindowReach(Rect::At({cell.left, top}, width, height));
  MoveWindow(Handle(), position.left, position.top, position.Width(), position.Height(), TRUE);
  mSite->Move(Rect::At({}, position.Width(), position.Height()));
}

void frmTemplate::SendKey(int keyCode, int shift) {
  const ScopedValue byKey(mChangeByUser, false);
  SendMessageW(Handle(), modAPI::Module().MsgDoKeyPressed, keyCode, ForwardedModifiers(shift));
}

void frmTemplate::SendWheel(WPARAM wheel) {
  SendMessageW(Handle(), modAPI::Module().MsgDoMouseWheel, wheel, 0);
}

std::optional<LRESULT> frmTemplate::WindowMessage(HWND window, UINT message) {
  const ComPtr<frmTemplate> held = this;
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_PAINT:
      mSite->Draw(PaintDC(window));
      return 0;
    case WM_CLOSE:
      Unload();
      return 0;
  }
  return std::nullopt;
}

void frmTemplate::ListEvent(DISPID event, std::span<VARIANT> arguments) {
  const auto entry = [&] { return ComObject::Own<VexoItem>(Variant::From(arguments[0]).Object()); };
  switch (event) {
    case DISPID_CLICK:
      if (!mChangeByUser) break;
      WriteValue(*entry().Get());
      Unload();
      break;
    case DISPID_KEYPRESS:
      if (const auto selected = mList->selection.SelectedItem()) WriteValue(*selected.Get());
      // What arrives here is the code of a forwarded key, not a character.
      if (IsOneOf(Variant::From(arguments[0]).AsInt().value_or(0), VK_ESCAPE, VK_RETURN, VK_F4)) Unload();
      break;
    case evMouseOver: {
      const ScopedValue byHover(mChangeByUser, false);
      entry()->SetSelected(true);
      break;
    }
    case evPaint:
      FitToContent();  // a label knows its height only once it is painted
      break;
  }
}

void frmTemplate::WriteValue(const VexoItem& entry) {
  Quietly([&] { mParentItem->SetValue(entry.Caption()); });
}

// The host may have closed this list already, and opened another.
void frmTemplate::Unload() {
  const auto owner = mOwner.Lock();
  if (owner && Handle()) owner->focus.TakeFocus();
  if (owner && Handle()) owner->dropDowns.CloseDropDown();
}

}  // namespace vexo
