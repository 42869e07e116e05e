// The popup menus of items, and the menu-bar mode in which the pointer and the keys move between them.
#pragma once

#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class Menus : Pinned {
 public:
  explicit Menus(Control& control);

  // Runs the modal loop of the menu. 0, 0 places it by the item.
  void ShowItemMenu(VexoItem& item, Point at = {});
  void PopupMenuAt(VexoItem& item, float x, float y);
  // For the shortcut or access key of an item with a drop menu.
  void OpenByShortcut(VexoItem& item);

  // A popup is open, or about to open in the place of another.
  bool MenuMode() const;
  // The highlighted entry of the open popup or of one of its sub-menus.
  ComPtr<VexoItem> HotMenuItem() const;
  // In menu mode, the popup follows the hot item.
  void HotItemChanged(VexoItem& item);
  // Left or Right in menu mode. False when the key is for the popup itself, to leave or enter a sub-menu.
  bool SwitchByKey(int keyCode);

  // The paint pass drew the item at `index` with its drop part pressed, and has ended.
  void DropPartPressed(int index);
  void Painted();
  // The actions of the timer slots.
  void OpenPending();
  void ShowAll();

  // Closes the popup of an item that is no longer in the control, and any popup.
  void ItemsRemoved();
  void Close();

 private:
  Control& mControl;
};

namespace modAPI {

// For the container window: measuring, drawing, selecting and choosing by letter in our popups.
// Nothing when the message is to be passed on.
std::optional<LRESULT> HandleMenuMessage(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace modAPI
}  // namespace vexo
