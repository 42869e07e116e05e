// The popup menus of items, and the menu-bar mode in which the pointer and the keys move between them.
#pragma once

#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class ItemMenu;

namespace modAPI {

// For the container window: opening, measuring, drawing, selecting and choosing by letter in our popups.
// Nothing when the message is to be passed on.
std::optional<LRESULT> HandleMenuMessage(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace modAPI

class Menus : Pinned {
 public:
  explicit Menus(Control& control) : mControl(control) {}

  // Runs the modal loop of the menu. 0, 0 places it by the item.
  void PopupMenuAt(VexoItem& item, float x, float y);
  // These open the menu once the message in hand has been dealt with.
  void OpenSoon(VexoItem& item);
  void OpenByShortcut(VexoItem& item);

  // A popup is open, or the host is being told of one.
  bool MenuMode() const { return mItem.Get() != nullptr; }
  // A menu is to open once the message in hand has been dealt with.
  bool WillOpen() const { return mNext && !MenuMode(); }
  // The highlighted entry of the open popup or of one of its sub-menus.
  ComPtr<VexoItem> HotMenuItem() const;
  // In menu mode, the popup follows the hot item.
  void HotItemChanged(VexoItem& item);
  // Left or Right in menu mode. False when the key is for the popup itself, to leave or enter a sub-menu.
  bool SwitchByKey(int keyCode);

  // The left button went down on the drop part of the item at `index`, or a paint drew it held there.
  void DropPartPressed(int index);
  void Painted();
  // The actions of the timer slots.
  void OpenPending();
  void ShowAll();

  // Closes the popup of an item that is no longer in the control, and any popup.
  void ItemsRemoved();
  void Close();

 private:
  enum class Reason { Open, Switch, Extend };

  struct Request {
    WeakLink<VexoItem> Item;
    Point At = {};
    Reason Why = Reason::Open;

    bool IsByItem() const { return At == Point(); }
  };

  // A popup for as long as its modal loop runs.
  struct Popup {
    ItemMenu& Menu;
    Request Origin;
    // On the screen: the part of the item that opens it. Empty for a popup at a point.
    Rect Opener;
    bool PointerLeft = false;
    bool Ended = false;
  };

  friend std::optional<LRESULT> modAPI::HandleMenuMessage(UINT, WPARAM, LPARAM);
  // The menus whose popup is open on this thread; null when none is.
  static Menus* Tracking();
  static LRESULT CALLBACK MenuFilterProc(int code, WPARAM wParam, LPARAM message);

  void RunMenus(Request first);
  void ShowItemMenu(VexoItem& item, const Request& request, bool extended);
  ComPtr<VexoItem> Track(VexoItem& item, const Request& request, bool extended);
  void Finish(VexoItem& item, VexoItem* chosen);
  void SwitchTo(VexoItem& item);
  void Extend();
  void EndPopup();
  bool FilterInput(const MSG& message);
  std::optional<LRESULT> HandlePopupMessage(UINT message, WPARAM wParam, LPARAM lParam);

  Control& mControl;
  ComPtr<VexoItem> mItem;
  Popup* mPopup = nullptr;
  std::optional<Request> mNext;
  // Every paint reports a press that goes on; it opens the menu only once.
  WeakLink<VexoItem> mPressed;
  bool mPressPainted = false;
};

}  // namespace vexo
