// One item of the control. It never paints or lays out by itself: a setter tells the owner what changed.
// A setter may raise events, so its caller holds the item; it throws what RaiseError throws.
#pragma once

#include "framework/Automation.h"
#include "items/ItemOwner.h"

namespace vexo {

class VexoItems;

enum ItemHitArea { haNone, haFace, haContent, haItem, haExpander, haEditBox, haButton };

// In the control's pixels. SetItemRect works out the first four, the painter the others.
struct ItemRects {
  Rect Item;
  Rect Content;
  Rect Face;
  Rect Expander;
  Rect Edit;
  Rect Button;
  Rect Value;
  Rect CaptionTip;
};

// What one paint of an item leaves for the next, and for the mouse, the menus and the tips.
struct PaintMemory {
  // The bold, italic and underline of the caption.
  TextFlags DrawnStyle = tfNone;
  // A press on a split button belongs to its arrow.
  bool DropPartActive = false;
  // A disabled menu row is drawn only while this is set.
  bool MenuRowRepaint = false;
};

// The automation interface is implemented by a derived class in ItemAutomation.cpp.
class VexoItem : public Automation<_VexoItem> {
 public:
  // Links. Index is 0, and OwnerItems null, once the item has been removed.
  ComPtr<ItemOwner> ParentControl() const;
  ComPtr<VexoItems> OwnerItems() const;
  int Index() const;
  void SetIndex(int index);
  bool IsSubItem() const;
  // Among the control's items, at any depth.
  bool IsInControl() const;
  // The item at an address from outside; null unless an item of this thread lives there.
  static ComPtr<VexoItem> FromAddress(uintptr_t address);

  // Type
  int ItemType() const;
  void SetItemType(int type);
  const ItemTraits& Traits() const;
  bool CanFocus() const;
  bool IsSelectable() const;
  bool IsPressedLook() const;
  bool HasHotLook() const;
  bool IsSpring() const;
  // Its Value names a control that the container has.
  bool HostsControl() const;

  // Texts and value
  const std::wstring& Key() const;
  void SetKey(std::wstring key);
  const std::wstring& Caption() const;
  void SetCaption(std::wstring caption);
  int CaptionLines() const;
  std::wstring GetDisplayCaption() const;
  const std::wstring& Value() const;
  void SetValue(const Variant& value);
  // Without any of the setter's effects.
  void StoreValue(std::wstring value);
  const std::wstring& Shortcut() const;
  void SetShortcut(std::wstring shortcut);
  std::wstring ShortcutText() const;
  const std::wstring& ToolTipText() const;
  void SetToolTipText(std::wstring text);
  const std::wstring& Description() const;
  void SetDescription(std::wstring text);
  Variant Tag() const;
  void SetTag(Variant tag);

  // State
  bool Checked() const;
  void SetChecked(bool checked);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  int Visibility() const;
  void SetVisibility(int visibility);
  bool Selected() const;
  void SetSelected(bool selected);
  bool DroppedDown() const;
  void SetDroppedDown(bool open);
  // While this is off, changes of Checked and Expanded do not go through the control.
  bool EventsEnabled() const;
  void SetEventsEnabled(bool enabled);

  // Tree
  int Indent() const;
  void SetIndent(int indent);
  bool Expanded() const;
  void SetExpanded(bool expanded);
  bool HasChildren() const;
  bool IsShown() const;
  ComPtr<VexoItem> ParentItem() const;
  void SetParentItem(VexoItem* parent);
  // Made when first asked for, which the other two do not do.
  ComPtr<VexoItems> SubItems();
  int SubItemCount() const;
  VexoItem* SubItemAt(int index) const;

  // Images: a key or a position in the control's image list.
  const Variant& Image() const;
  void SetImage(Variant image);
  const Variant& HotImage() const;
  void SetHotImage(Variant image);
  const Variant& SelectedImage() const;
  void SetSelectedImage(Variant image);
  const Variant& DisabledImage() const;
  void SetDisabledImage(Variant image);
  bool HasImage() const;
  bool ShowImage() const;

  // Look
  bool Bold() const;
  void SetBold(bool on);
  bool Italic() const;
  void SetItalic(bool on);
  bool UnderLine() const;
  void SetUnderLine(bool on);
  bool HotBold() const;
  void SetHotBold(bool on);
  bool HotItalic() const;
  void SetHotItalic(bool on);
  bool HotUnderline() const;
  void SetHotUnderline(bool on);
  bool SelectedBold() const;
  void SetSelectedBold(bool on);
  bool SelectedItalic() const;
  void SetSelectedItalic(bool on);
  bool SelectedUnderline() const;
  void SetSelectedUnderline(bool on);
  // The bold, italic and underline that the three sets above give together.
  TextFlags FontStyle(bool hot, bool selected) const;
  bool HandPointer() const;
  void SetHandPointer(bool on);
  bool HotTrackSelect() const;
  void SetHotTrackSelect(bool on);
  int Alignment() const;
  void SetAlignment(int alignment);
  OleColor ForeColor() const;
  void SetForeColor(OleColor color);
  OleColor BackColor() const;
  void SetBackColor(OleColor color);
  OleColor HotForeColor() const;
  void SetHotForeColor(OleColor color);
  OleColor HotBackColor() const;
  void SetHotBackColor(OleColor color);
  OleColor SelectedForeColor() const;
  void SetSelectedForeColor(OleColor color);
  OleColor SelectedBackColor() const;
  void SetSelectedBackColor(OleColor color);
  OleColor ValueForeColor() const;
  void SetValueForeColor(OleColor color);
  OleColor ValueBackColor() const;
  void SetValueBackColor(OleColor color);
  OleColor ValueSelectedForeColor() const;
  void SetValueSelectedForeColor(OleColor color);
  OleColor ValueSelectedBackColor() const;
  void SetValueSelectedBackColor(OleColor color);
  OleColor AreaBackColor() const;
  void SetAreaBackColor(OleColor color);
  OleColor HotAreaBackColor() const;
  void SetHotAreaBackColor(OleColor color);

  // Size in pixels, within LimitPixels. Reading a size calls nothing outside the server.
  bool IsVerticalFlow() const;
  int CalcWidth();
  int CalcHeight();
  int NaturalWidth();
  bool AutoWidth() const;
  void SetAutoWidth(bool automatic);
  bool AutoHeight() const;
  void SetAutoHeight(bool automatic);
  int FixedWidth() const;
  void SetFixedWidth(int width);
  void SetFixedHeight(int height);
  // Measures a caption that has no width yet; the second leaves such a width at 0.
  int CaptionWidth();
  int CachedCaptionWidth();
  // The caption waits for the next paint to be measured again.
  bool SizeDirty() const;
  void MarkSizeDirty();
  int LabelTextHeight() const;
  void SetLabelTextHeight(int height);

  // Place
  void SetItemRect(const Rect& rect);
  ItemRects& Rects();
  const ItemRects& Rects() const;
  // Where a drop-down list is hung; empty for types without one.
  Rect ValueCellRect() const;
  ItemHitArea HitTest(Point point);
  // The last point that hit a part of the item.
  Point MousePoint() const;
  PaintMemory& Painted();
};

}  // namespace vexo
