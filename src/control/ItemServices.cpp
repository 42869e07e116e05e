#include "control/ItemServices.h"

#include "input/CaptionTip.h"
#include "input/ControlEvents.h"
#include "input/DropDowns.h"
#include "input/Editor.h"
#include "input/Focus.h"
#include "input/HostedControls.h"
#include "input/HotTracking.h"
#include "input/Menus.h"
#include "input/Scrolling.h"
#include "input/Selection.h"
#include "render/StatusPanels.h"

namespace vexo {

ControlSite& ItemServices::Site() { return mControl.site; }

bool ItemServices::IsDesignMode() { return mControl.IsDesignMode(); }

bool ItemServices::ReportsErrorsAsEvents() { return mProperties.EventOnError(); }

bool ItemServices::Sorted() { return mControl.appearance.Sorted; }

void ItemServices::RaiseError(int number, std::wstring_view text1, std::wstring_view text2) {
  mProperties.RaiseError(number, text1, text2);
}

void ItemServices::RaiseItemChange(VexoItem& item, std::wstring_view propertyName) {
  mControl.events.Change(item, propertyName);
}

void ItemServices::SetPanelFlag(PanelKind kind, bool present) { mControl.panels.SetPanelFlag(kind, present); }

ItemMetrics ItemServices::Metrics() { return mControl.layout.Metrics(); }

void ItemServices::SyncMetrics() { mControl.images.Sync(); }

MeasurePasses ItemServices::Passes() { return mControl.layout.Ruler().Passes(); }

int ItemServices::MeasureCaption(std::wstring_view text, TextFlags style) {
  return mControl.layout.Ruler().MeasureCaption(text, style);
}

TextFlags ItemServices::PresentStyleOf(const VexoItem& item) {
  const ComPtr<VexoItem> selected = mControl.selection.SelectedItem();
  const bool looksSelected = selected ? selected.Get() == &item : item.IsPressedLook();
  return item.FontStyle(mControl.hot.HotItem().Get() == &item, looksSelected) & (tfBold | tfItalic);
}

void ItemServices::Refresh() { mControl.layout.Refresh(); }

void ItemServices::RecalcAndRefresh() { mControl.layout.RecalcAndRefresh(); }

void ItemServices::MarkLayoutDirty(bool refresh) { mControl.layout.MarkLayoutDirty(refresh); }

void ItemServices::ItemReshaped(int index) { mControl.layout.ItemReshaped(index); }

void ItemServices::ItemsRearranged(int index) { mControl.layout.ItemsRearranged(index); }

void ItemServices::ItemAdded() {
  if (mControl.layout.Redraw()) mControl.layout.RecalcAndRefresh();
}

void ItemServices::ItemsRemoved() {
  mControl.menus.ItemsRemoved();
  mControl.dropDowns.ItemsRemoved();
  mControl.editor.ItemsRemoved();
  mControl.captionTip.ItemsRemoved();
}

VexoItem* ItemServices::NewItem() { return mNewItem.Get(); }

void ItemServices::SetNewItem(VexoItem* item) { mNewItem = item; }

int ItemServices::GetSelectedIndex() { return mControl.selection.GetSelectedIndex(); }

void ItemServices::SelectIndex(int index) { mControl.selection.SelectIndex(index); }

void ItemServices::SetCaretIndex(int index) { mControl.selection.SetCaretIndex(index); }

void ItemServices::EnsureIndexVisible(int index) { mControl.scrolling.EnsureIndexVisible(index); }

void ItemServices::ItemClick(VexoItem& item) { mControl.selection.ItemClick(item); }

void ItemServices::ToggleItemExpanded(VexoItem& item, bool alreadyChanged) {
  mControl.selection.ToggleItemExpanded(item, alreadyChanged);
}

void ItemServices::TakeFocus() { mControl.focus.TakeFocus(); }

void ItemServices::RequestEditFocus() { mControl.editor.RequestEditFocus(); }

HWND ItemServices::GetEditHwnd() { return mControl.editor.GetEditHwnd(); }

void ItemServices::OpenItemDropDown(VexoItem& item) { mControl.dropDowns.OpenItemDropDown(item); }

void ItemServices::CloseDropDown() { mControl.dropDowns.CloseDropDown(); }

void ItemServices::PopupMenuAt(VexoItem& item, float x, float y) { mControl.menus.PopupMenuAt(item, x, y); }

bool ItemServices::AddHostedControl(std::wstring_view name) { return mControl.hosted.AddHostedControl(name); }

void ItemServices::RemoveHostedControl(std::wstring_view name) { mControl.hosted.RemoveHostedControl(name); }

void ItemServices::HideHostedControl(std::wstring_view name) { mControl.hosted.HideHostedControl(name); }

void ItemServices::FocusHostedControl(std::wstring_view name) { mControl.hosted.FocusHostedControl(name); }

}  // namespace vexo
