// The selected top-level item, and what a click does to an item: checks, option groups, accordions.
#pragma once

#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class Selection : Pinned {
 public:
  explicit Selection(Control& control) : mControl(control) {}

  // Below 1 when nothing is selected.
  int GetSelectedIndex() const { return mSelectedIndex; }
  ComPtr<VexoItem> SelectedItem() const;
  void SelectIndex(int index);
  void SelectNextItem(int delta);
  int CaretIndex() const { return mCaretIndex; }
  void SetCaretIndex(int index) { mCaretIndex = index; }

  // While the result lives, selecting raises no Click: a mouse message or a shortcut raises its own.
  [[nodiscard]] ScopedValue<bool> SuppressClick() { return {mSuppressClick, true}; }
  // While the result lives, a click on an item with a value gives the control the focus.
  [[nodiscard]] ScopedValue<bool> ClickByShortcut() { return {mClickByShortcut, true}; }

  // What an input keeps while it is worked, put aside for an input that acts inside a handler's loop.
  struct InputState {
    bool SuppressClick;
    bool ClickByShortcut;
  };
  InputState PutAside() {
    return {std::exchange(mSuppressClick, false), std::exchange(mClickByShortcut, false)};
  }
  void GiveBack(const InputState& state) {
    mSuppressClick = state.SuppressClick;
    mClickByShortcut = state.ClickByShortcut;
  }

  // Groups are formed in the collection that holds the item.
  void ItemClick(VexoItem& item);
  void ToggleItemExpanded(VexoItem& item, bool alreadyChanged = false);

 private:
  void ChangeOwnState(VexoItem& item);

  Control& mControl;
  int mSelectedIndex = 0;
  int mCaretIndex = 0;
  bool mSuppressClick = false;
  bool mClickByShortcut = false;
};

}  // namespace vexo
