// Passes what items ask of their control on to the collaborator whose business it is.
#pragma once

#include "control/ControlProperties.h"
#include "items/VexoItem.h"

namespace vexo {

class ItemServices final : public ItemOwner {
 public:
  ItemServices(ComObject& whole, Control& control, ControlProperties& properties)
      : ItemOwner(whole), mControl(control), mProperties(properties) {}

  ControlSite& Site() override;
  bool IsDesignMode() override;
  bool ReportsErrorsAsEvents() override;
  bool Sorted() override;
  void RaiseError(int number, std::wstring_view text1, std::wstring_view text2) override;
  void RaiseItemChange(VexoItem& item, std::wstring_view propertyName) override;
  void SetPanelFlag(PanelKind kind, bool present) override;

  ItemMetrics Metrics() override;
  void SyncMetrics() override;
  MeasurePasses Passes() override;
  int MeasureCaption(std::wstring_view text, TextFlags style) override;
  TextFlags PresentStyleOf(const VexoItem& item) override;
  void Refresh() override;
  void RecalcAndRefresh() override;
  void MarkLayoutDirty(bool refresh) override;

  void ItemReshaped(int index) override;
  void ItemsRearranged(int index) override;
  void ItemAdded() override;
  void ItemsRemoved() override;
  VexoItem* NewItem() override;
  void SetNewItem(VexoItem* item) override;

  int GetSelectedIndex() override;
  void SelectIndex(int index) override;
  void SetCaretIndex(int index) override;
  void EnsureIndexVisible(int index) override;
  void ItemClick(VexoItem& item) override;
  void ToggleItemExpanded(VexoItem& item, bool alreadyChanged) override;

  void TakeFocus() override;
  void RequestEditFocus() override;
  HWND GetEditHwnd() override;
  void OpenItemDropDown(VexoItem& item) override;
  void CloseDropDown() override;
  void PopupMenuAt(VexoItem& item, float x, float y) override;

  bool AddHostedControl(std::wstring_view name) override;
  void RemoveHostedControl(std::wstring_view name) override;
  void HideHostedControl(std::wstring_view name) override;
  void FocusHostedControl(std::wstring_view name) override;

 private:
  Control& mControl;
  ControlProperties& mProperties;
  WeakLink<VexoItem> mNewItem;
};

}  // namespace vexo
