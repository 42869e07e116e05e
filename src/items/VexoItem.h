// One item of the control. It never paints or lays out by itself: a setter tells the owner what changed.
// A setter may raise events, so its caller holds the item; it throws what RaiseError throws.
#pragma once

#include "framework/Automation.h"
#include "framework/KeyedCollection.h"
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
class VexoItem : public Automation<_VexoItem>, public KeyedElement {
 public:
  // Links. Index is 0, and OwnerItems null, once the item has been removed.
  ComPtr<ItemOwner> ParentControl() const { return mOwner.Lock(); }
  ComPtr<VexoItems> OwnerItems() const;
  int Index() const;
  void SetIndex(int index);
  bool IsSubItem() const { return mLevel > 1; }
  // Among the control's items, at any depth.
  bool IsInControl() const;
  // The item at an address from outside; null unless an item of this thread lives there.
  static ComPtr<VexoItem> FromAddress(uintptr_t address);

  // Type
  int ItemType() const { return mItemType; }
  void SetItemType(int type);
  const ItemTraits& Traits() const { return *mTraits; }
  bool CanFocus() const;
  bool IsSelectable() const;
  bool IsPressedLook() const;
  bool HasHotLook() const;
  bool IsSpring() const { return mTraits->IsSpring || (mTraits->IsHeaderObject && mExpanded); }
  // Its Value names a control that the container has.
  bool HostsControl() const { return mHostsControl; }

  // Texts and value
  void SetKey(std::wstring key);
  const std::wstring& Caption() const { return mCaption; }
  void SetCaption(std::wstring caption);
  int CaptionLines() const { return mCaptionLines; }
  std::wstring GetDisplayCaption() const;
  const std::wstring& Value() const { return mValue; }
  void SetValue(const Variant& value);
  // Without any of the setter's effects.
  void StoreValue(std::wstring value) { mValue = std::move(value); }
  const std::wstring& Shortcut() const { return mShortcut; }
  void SetShortcut(std::wstring shortcut);
  std::wstring ShortcutText() const;
  const std::wstring& ToolTipText() const { return mToolTipText; }
  void SetToolTipText(std::wstring text);
  const std::wstring& Description() const { return mDescription; }
  void SetDescription(std::wstring text) { mDescription = std::move(text); }
  Variant Tag() const { return mTag.IsBlank() ? Variant() : mTag; }
  void SetTag(Variant tag) { mTag = std::move(tag); }

  // State
  bool Checked() const { return mChecked; }
  void SetChecked(bool checked);
  bool Enabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  int Visibility() const { return mVisibility; }
  void SetVisibility(int visibility);
  bool Selected() const;
  void SetSelected(bool selected);
  bool DroppedDown() const { return mDroppedDown; }
  void SetDroppedDown(bool open) { StoreAndRefresh(mDroppedDown, open); }
  // While this is off, changes of Checked and Expanded do not go through the control.
  bool EventsEnabled() const { return mEventsEnabled; }
  void SetEventsEnabled(bool enabled) { mEventsEnabled = enabled; }

  // Tree
  int Indent() const { return mIndent; }
  void SetIndent(int indent);
  bool Expanded() const { return mExpanded; }
  void SetExpanded(bool expanded);
  bool HasChildren() const { return mHasChildren; }
  bool IsShown() const { return mVisibility != viHide && !mHiddenByParent; }
  ComPtr<VexoItem> ParentItem() const;
  void SetParentItem(VexoItem* parent);
  // Made when first asked for, which the other two do not do.
  ComPtr<VexoItems> SubItems();
  int SubItemCount() const;
  VexoItem* SubItemAt(int index) const;

  // Images: a key or a position in the control's image list.
  const Variant& Image() const { return mImage; }
  void SetImage(Variant image);
  const Variant& HotImage() const { return mHotImage; }
  void SetHotImage(Variant image) { SetStateImage(mHotImage, std::move(image)); }
  const Variant& SelectedImage() const { return mSelectedImage; }
  void SetSelectedImage(Variant image) { SetStateImage(mSelectedImage, std::move(image)); }
  const Variant& DisabledImage() const { return mDisabledImage; }
  void SetDisabledImage(Variant image) { SetStateImage(mDisabledImage, std::move(image)); }
  bool HasImage() const { return mHasImage; }
  bool ShowImage() const { return mShowImage; }

  // Look
  bool Bold() const { return mStyle & tfBold; }
  void SetBold(bool on) { SetStyle(WithFlag(mStyle, tfBold, on)); }
  bool Italic() const { return mStyle & tfItalic; }
  void SetItalic(bool on) { SetStyle(WithFlag(mStyle, tfItalic, on)); }
  bool UnderLine() const { return mStyle & tfUnderline; }
  void SetUnderLine(bool on) { SetStyle(WithFlag(mStyle, tfUnderline, on)); }
  bool HotBold() const { return mHotStyle & tfBold; }
  void SetHotBold(bool on) { mHotStyle = WithFlag(mHotStyle, tfBold, on); }
  bool HotItalic() const { return mHotStyle & tfItalic; }
  void SetHotItalic(bool on) { mHotStyle = WithFlag(mHotStyle, tfItalic, on); }
  bool HotUnderline() const { return mHotStyle & tfUnderline; }
  void SetHotUnderline(bool on) { mHotStyle = WithFlag(mHotStyle, tfUnderline, on); }
  bool SelectedBold() const { return mSelectedStyle & tfBold; }
  void SetSelectedBold(bool on) { SetSelectedStyle(WithFlag(mSelectedStyle, tfBold, on)); }
  bool SelectedItalic() const { return mSelectedStyle & tfItalic; }
  void SetSelectedItalic(bool on) { SetSelectedStyle(WithFlag(mSelectedStyle, tfItalic, on)); }
  bool SelectedUnderline() const { return mSelectedStyle & tfUnderline; }
  void SetSelectedUnderline(bool on) { SetSelectedStyle(WithFlag(mSelectedStyle, tfUnderline, on)); }
  // The bold, italic and underline that the three sets above give together.
  TextFlags FontStyle(bool hot, bool selected) const;
  bool HandPointer() const { return mHandPointer; }
  void SetHandPointer(bool on) { mHandPointer = on; }
  bool HotTrackSelect() const { return mHotTrackSelect; }
  void SetHotTrackSelect(bool on) { mHotTrackSelect = on; }
  int Alignment() const { return mLook.Alignment; }
  void SetAlignment(int alignment) { StoreAndRefresh(mLook.Alignment, alignment); }
  OleColor ForeColor() const { return mLook.ForeColor; }
  void SetForeColor(OleColor color) { StoreAndRefresh(mLook.ForeColor, color); }
  OleColor BackColor() const { return mLook.BackColor; }
  void SetBackColor(OleColor color) { StoreAndRefresh(mLook.BackColor, color); }
  OleColor HotForeColor() const { return mLook.HotForeColor; }
  void SetHotForeColor(OleColor color) { mLook.HotForeColor = color; }
  OleColor HotBackColor() const { return mLook.HotBackColor; }
  void SetHotBackColor(OleColor color) { mLook.HotBackColor = color; }
  OleColor SelectedForeColor() const { return mLook.SelectedForeColor; }
  void SetSelectedForeColor(OleColor color) { mLook.SelectedForeColor = color; }
  OleColor SelectedBackColor() const { return mLook.SelectedBackColor; }
  void SetSelectedBackColor(OleColor color) { mLook.SelectedBackColor = color; }
  OleColor ValueForeColor() const { return mLook.ValueForeColor; }
  void SetValueForeColor(OleColor color) { StoreAndRefresh(mLook.ValueForeColor, color); }
  OleColor ValueBackColor() const { return mLook.ValueBackColor; }
  void SetValueBackColor(OleColor color);
  OleColor ValueSelectedForeColor() const { return mLook.ValueSelectedForeColor; }
  void SetValueSelectedForeColor(OleColor color) { StoreAndRefresh(mLook.ValueSelectedForeColor, color); }
  OleColor ValueSelectedBackColor() const { return mLook.ValueSelectedBackColor; }
  void SetValueSelectedBackColor(OleColor color) { StoreAndRefresh(mLook.ValueSelectedBackColor, color); }
  OleColor AreaBackColor() const { return mAreaBackColor; }
  void SetAreaBackColor(OleColor color) { SetAreaColor(mAreaBackColor, color); }
  OleColor HotAreaBackColor() const { return mHotAreaBackColor; }
  void SetHotAreaBackColor(OleColor color) { SetAreaColor(mHotAreaBackColor, color); }

  // Size in pixels, within LimitPixels. Reading a size calls nothing outside the server.
  bool IsVerticalFlow() const;
  int CalcWidth();
  int CalcHeight();
  int NaturalWidth();
  bool AutoWidth() const { return mAutoWidth; }
  void SetAutoWidth(bool automatic);
  bool AutoHeight() const { return mAutoHeight; }
  void SetAutoHeight(bool automatic);
  int FixedWidth() const { return mFixedWidth; }
  void SetFixedWidth(int width);
  void SetFixedHeight(int height);
  // Measures a caption that has no width yet; the second leaves such a width at 0.
  int CaptionWidth();
  int CachedCaptionWidth();
  // The cached width of `text` in `style` (tfBold, tfItalic), when that is what was measured.
  std::optional<int> MeasuredWidthOf(std::wstring_view text, TextFlags style);
  // The caption waits for the next paint to be measured again.
  bool SizeDirty() const;
  void MarkSizeDirty();
  int LabelTextHeight() const { return mLabelTextHeight; }
  void SetLabelTextHeight(int height);

  // Place
  void SetItemRect(const Rect& rect);
  ItemRects& Rects() { return mRects; }
  const ItemRects& Rects() const { return mRects; }
  // Where a drop-down list is hung; empty for types without one.
  Rect ValueCellRect() const;
  ItemHitArea HitTest(Point point);
  // The last point that hit a part of the item.
  Point MousePoint() const { return mMousePoint; }
  PaintMemory& Painted() { return mPainted; }

 protected:
  explicit VexoItem(VexoItems& items);
  ~VexoItem() override;
  void FinalRelease() override;

 private:
  friend class VexoItems;

  // A place in the ring of a thread's items, which FromAddress walks.
  struct RingLink : vexo::Pinned {
    RingLink() = default;
    explicit RingLink(VexoItem& item);
    ~RingLink();

    VexoItem* Item = nullptr;
    RingLink* Previous = this;
    RingLink* Next = this;
  };

  static ComPtr<VexoItem> Create(VexoItems& items);

  // Both are null for a removed item, and not for one that is still being added.
  VexoItems* TopLevelItems() const;
  ComPtr<ItemOwner> LayoutOwner() const;
  bool IsTopLevel() const { return !IsSubItem() && IsInControl(); }

  void RaiseChange(std::wstring_view propertyName);
  void Refresh();
  void Reshaped();
  void LayOutAgain();
  template <class T>
  void StoreAndRefresh(T& field, T value) {
    if (std::exchange(field, value) != value) Refresh();
  }

  void LeavePanelKind();
  void ApplyTypeDefaults();
  void CompleteValue();
  void HostControl();
  void DropHostedControl(std::wstring name);
  void ParkHostedControl();
  void TakeFocusForType();
  void SetStateImage(Variant& field, Variant image);
  void SetAreaColor(OleColor& field, OleColor color);
  void SetStyle(TextFlags style);
  void SetSelectedStyle(TextFlags style);

  void CatchUpWithPasses();
  void MeasureCaption(ItemOwner& owner, TextFlags style);
  void BeforeCaptionChange();
  void AfterCaptionChange();
  void MeasureAgain();

  ItemMetrics Metrics() const;
  bool IsFirst() const;
  int NaturalHeight();
  int HeaderThickness(int imageExtent) const;
  Rect ContentInRow();
  Rect ContentInColumn();
  Rect FaceOfContent() const;
  ItemHitArea AreaAt(Point point) const;

  WeakLink<ItemOwner> mOwner;
  WeakLink<VexoItems> mOwnerItems;
  ComPtr<VexoItems> mSubItems;
  const int mLevel;  // of its collection; the control's own is 1

  int mItemType = 0;
  const ItemTraits* mTraits = &TraitsOf(0);
  // Top until the type is first changed.
  VerticalAlignment mVerticalAlignment = vaTop;
  std::wstring mCaption;
  std::wstring mValue;
  std::wstring mShortcut;
  std::wstring mToolTipText;
  std::wstring mDescription;
  Variant mTag;
  int mCaptionLines = 0;

  int mVisibility = viVisible;
  bool mChecked = false;
  bool mEnabled = true;
  bool mDroppedDown = false;
  bool mEventsEnabled = false;
  bool mHostsControl = false;

  bool mExpanded = true;
  bool mHasChildren = false;
  bool mHiddenByParent = false;
  int mIndent = 0;
  // The indent of the collapsed item whose stretch the last ApplyCollapse was in after this one.
  std::optional<int> mCollapsedAt;

  Variant mImage;
  Variant mHotImage;
  Variant mSelectedImage;
  Variant mDisabledImage;
  bool mHasImage = false;
  bool mShowImage = false;
  bool mHandPointer = false;
  bool mHotTrackSelect = false;
  TextFlags mStyle = tfNone;
  TextFlags mHotStyle = tfNone;
  TextFlags mSelectedStyle = tfNone;
  TypeLook mLook;
  OleColor mAreaBackColor = kNoColor;
  OleColor mHotAreaBackColor = kNoColor;

  bool mAutoWidth = true;
  bool mAutoHeight = true;
  bool mSizeDirty = false;
  bool mMeasuredBold : 1 = false;  // the style that mCaptionWidth is of
  bool mMeasuredItalic : 1 = false;
  unsigned mSeenPass = 0;  // the measuring pass that mCaptionWidth and mSizeDirty are up to date with
  int mCaptionWidth = 0;
  int mFixedWidth = 0;
  int mFixedHeight = 0;
  int mLabelTextHeight = 0;
  ItemRects mRects;
  Point mMousePoint;
  PaintMemory mPainted;

  RingLink mRingLink{*this};  // last, so that an item leaves the ring before its other members end
};

}  // namespace vexo
