// The selected top-level item, and what a click does to an item: checks, option groups, accordions.
#pragma once

#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class Selection : Pinned {
 public:
  explicit Selection(Control& control);

  // Below 1 when nothing is selected.
  int GetSelectedIndex() const;
  ComPtr<VexoItem> SelectedItem() const;
  void SelectIndex(int index);
  void SelectNextItem(int delta);
  int CaretIndex() const;
  void SetCaretIndex(int index);

  // While the result lives, selecting raises no Click: a mouse message or a shortcut raises its own.
  [[nodiscard]] ScopedValue<bool> SuppressClick();
  // While the result lives, a click on an item with a value gives the control the focus.
  [[nodiscard]] ScopedValue<bool> ClickByShortcut();

  // Groups are formed in the collection that holds the item.
  void ItemClick(VexoItem& item);
  void ToggleItemExpanded(VexoItem& item, bool alreadyChanged = false);

 private:
  Control& mControl;
};

}  // namespace vexo
