// What opens from an item's button: a Browse event, a popup menu, a window of the host's or our own list.
#pragma once

#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class frmTemplate;

class DropDowns : Pinned {
 public:
  explicit DropDowns(Control& control);
  ~DropDowns();

  void OpenItemDropDown(VexoItem& item);
  void CloseDropDown();

  bool DropDownOpen() const { return mOpen != nullptr; }
  // The item whose drop-down is open.
  ComPtr<VexoItem> DropDownItem() const;
  // The window that the host supplied; null for the built-in list.
  HWND GetDropDownHwnd() const;
  // The window of the host is being shown, which changes the activation.
  bool DropDownShowing() const { return mDropDownShowing; }

  // Hand input on to the built-in list. False when none is open.
  bool HasBuiltInList() const;
  bool ForwardKey(int keyCode, int shift);
  bool ForwardWheel(WPARAM wheel);

  // The action of the timer slot: closes the drop-down when its form moves or loses the foreground.
  void Watch();
  void ItemsRemoved();

 private:
  struct DropDown;

  void OpenList(VexoItem& item);
  void ShowHostWindow(VexoItem& item, const LateBound& form);
  void ShowModally(const DropDown& open, Point corner);
  void ShowBuiltInList(VexoItem& item);
  bool CanOpenFor(const VexoItem& item) const;
  Rect CellOnScreen(const VexoItem& item) const;
  void StartWatching();
  ComPtr<frmTemplate> BuiltInList() const;

  Control& mControl;
  // Shared, so that whoever calls the host can tell afterwards whether the same one is still open.
  std::shared_ptr<DropDown> mOpen;
  bool mDropDownShowing = false;
};

namespace modAPI {

// The foreground window is the host-supplied drop-down of a control on this container.
bool IsOwnWindowActive(HWND container);

}  // namespace modAPI
}  // namespace vexo
