// The control as its items, collections and images see it.
#pragma once

#include "drawing/TextFlags.h"
#include "framework/ComObject.h"
#include "framework/ControlSite.h"
#include "items/ItemTypes.h"

namespace vexo {

class VexoItem;

// The errors with a text in the string table.
enum ControlError {
  errPictureFile = 30001,
  errPictureInvalid,
  errElementNotFound,
  errImagesPresent,
  errObjectType,
  errShortcutInvalid,
};

// What the sizes of items are worked out from, in pixels and within LimitPixels.
struct ItemMetrics {
  int LineHeight = 0;
  int ImageWidth = 0;
  int ImageHeight = 0;
  int IndentPixels = 0;
  int Orientation = 0;

  friend bool operator==(const ItemMetrics&, const ItemMetrics&) = default;
};

// A paint measures the captions that changed, and after a change of font those of all top-level
// items. It only counts here; an item catches up when its width is next needed.
struct MeasurePasses {
  unsigned Last = 0;
  unsigned LastForced = 0;
};

class ItemOwner : public InnerObject {
 public:
  using InnerObject::InnerObject;

  // These call nothing outside the server.
  virtual ControlSite& Site() = 0;
  virtual bool IsDesignMode() = 0;
  virtual bool ReportsErrorsAsEvents() = 0;
  virtual bool Sorted() = 0;
  virtual ItemMetrics Metrics() = 0;
  virtual MeasurePasses Passes() = 0;
  virtual int MeasureCaption(std::wstring_view text, TextFlags style) = 0;
  // The bold and italic that an item has now, hot and selected styles included.
  virtual TextFlags PresentStyleOf(const VexoItem& item) = 0;
  // The top-level item at `index` may have another size, indent or visibility.
  virtual void ItemReshaped(int index) = 0;
  // The top-level items from `index` on are others than before.
  virtual void ItemsRearranged(int index) = 0;
  virtual VexoItem* NewItem() = 0;
  virtual void SetNewItem(VexoItem* item) = 0;
  virtual void SetPanelFlag(PanelKind kind, bool present) = 0;
  virtual int GetSelectedIndex() = 0;
  virtual void SetCaretIndex(int index) = 0;
  virtual void RequestEditFocus() = 0;
  virtual HWND GetEditHwnd() = 0;

  // Throws, unless the host takes errors as events or is in design mode.
  virtual void RaiseError(int number, std::wstring_view text1 = {}, std::wstring_view text2 = {}) = 0;

  // These may call the host, and do not throw.
  virtual void RaiseItemChange(VexoItem& item, std::wstring_view propertyName) = 0;
  virtual void Refresh() = 0;
  virtual void RecalcAndRefresh() = 0;
  virtual void MarkLayoutDirty(bool refresh) = 0;
  // Brings Metrics up to date with an external image list.
  virtual void SyncMetrics() = 0;
  // Fits the page again and refreshes, unless Redraw is off.
  virtual void ItemAdded() = 0;
  // Closes whatever is open for an item that is no longer in the control.
  virtual void ItemsRemoved() = 0;

  virtual void SelectIndex(int index) = 0;
  virtual void EnsureIndexVisible(int index) = 0;
  virtual void ItemClick(VexoItem& item) = 0;
  virtual void ToggleItemExpanded(VexoItem& item, bool alreadyChanged) = 0;
  virtual void TakeFocus() = 0;
  virtual void OpenItemDropDown(VexoItem& item) = 0;
  virtual void CloseDropDown() = 0;
  virtual void PopupMenuAt(VexoItem& item, float x, float y) = 0;

  // Hosted controls go by the name in an item's Value. False when the container has no such control.
  virtual bool AddHostedControl(std::wstring_view name) = 0;
  virtual void RemoveHostedControl(std::wstring_view name) = 0;
  virtual void HideHostedControl(std::wstring_view name) = 0;
  virtual void FocusHostedControl(std::wstring_view name) = 0;

 protected:
  ~ItemOwner() = default;
};

// The text of the string table, or else the standard one, with its placeholders filled in.
std::wstring ErrorMessage(int number, std::wstring_view text1, std::wstring_view text2);

// Reports through the owner; once that has ended there is only the run-time error.
void RaiseError(const WeakLink<ItemOwner>& owner, int number, std::wstring_view text1 = {},
                std::wstring_view text2 = {});

}  // namespace vexo
