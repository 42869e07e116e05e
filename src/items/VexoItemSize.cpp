// How large an item is: its caption's width, its natural size by type, and a size set from outside.
#include "items/VexoItems.h"

namespace vexo {
namespace {

constexpr int RaisedToEven(int value) { return value + (IsOdd(value) ? 1 : 0); }

constexpr int ArrowWidth(int type) {
  if (IsOneOf(type, ToolMixed, ToolBelowMixed)) return 13;
  return IsOneOf(type, ToolDropDown, ToolBelowDropDown) ? 7 : 0;
}

}  // namespace

// Does what the passes since the item last looked would have done to it.
void VexoItem::CatchUpWithPasses() {
  ItemOwner* owner = mOwner.Get();
  if (!owner) return;
  const MeasurePasses passes = owner->Passes();
  const unsigned seen = std::exchange(mSeenPass, passes.Last);
  if (seen == passes.Last) return;
  if (std::exchange(mSizeDirty, false) || (!IsSubItem() && passes.LastForced > seen))
    MeasureCaption(*owner, owner->PresentStyleOf(*this));
}

void VexoItem::MeasureCaption(ItemOwner& owner, TextFlags style) {
  mCaptionWidth = LimitPixels(owner.MeasureCaption(GetDisplayCaption(), style));
  mMeasuredBold = style & tfBold;
  mMeasuredItalic = style & tfItalic;
}

// The old caption's width holds until the next paint; one that nobody asked for is not worth measuring.
void VexoItem::BeforeCaptionChange() {
  if (mCaptionWidth != 0) CatchUpWithPasses();
}

void VexoItem::AfterCaptionChange() {
  if (!mCaption.empty() || !mShortcut.empty()) return MeasureAgain();
  mCaptionWidth = 0;
  Reshaped();
}

void VexoItem::MeasureAgain() {
  mSizeDirty = true;
  if (ItemOwner* owner = mOwner.Get()) mSeenPass = owner->Passes().Last;
  Reshaped();
  if (const auto owner = LayoutOwner()) owner->MarkLayoutDirty(IsInCollection());
}

void VexoItem::MarkSizeDirty() {
  CatchUpWithPasses();
  mSizeDirty = true;
  Reshaped();
}

bool VexoItem::SizeDirty() const {
  ItemOwner* owner = mOwner.Get();
  return mSizeDirty && (!owner || owner->Passes().Last == mSeenPass);
}

int VexoItem::CachedCaptionWidth() {
  CatchUpWithPasses();
  return mCaptionWidth;
}

int VexoItem::CaptionWidth() {
  ItemOwner* owner = mOwner.Get();
  if (CachedCaptionWidth() == 0 && !mCaption.empty() && owner)
    MeasureCaption(*owner, mStyle & (tfBold | tfItalic));
  return mCaptionWidth;
}

// An old width serves the layout until the next pass, and a sub-item keeps the width of an old font until
// it is shown again.
std::optional<int> VexoItem::MeasuredWidthOf(std::wstring_view text, TextFlags style) {
  if (IsSubItem() || CachedCaptionWidth() == 0 || SizeDirty()) return std::nullopt;
  const bool sameStyle = mMeasuredBold == bool(style & tfBold) && mMeasuredItalic == bool(style & tfItalic);
  if (!sameStyle || text != GetDisplayCaption()) return std::nullopt;
  return mCaptionWidth;
}

void VexoItem::SetLabelTextHeight(int height) {
  height = LimitPixels(height);
  if (std::exchange(mLabelTextHeight, height) != height) Reshaped();
}

void VexoItem::SetAutoWidth(bool automatic) {
  if (std::exchange(mAutoWidth, automatic) != automatic) LayOutAgain();
}

void VexoItem::SetAutoHeight(bool automatic) {
  if (std::exchange(mAutoHeight, automatic) != automatic) LayOutAgain();
}

void VexoItem::SetFixedWidth(int width) {
  width = LimitPixels(width);
  if (std::exchange(mFixedWidth, width) == width) return;
  Reshaped();
  SetAutoWidth(width == 0);
  Refresh();
}

void VexoItem::SetFixedHeight(int height) {
  height = LimitPixels(height);
  if (std::exchange(mFixedHeight, height) == height) return;
  mAutoHeight = height == 0;
  LayOutAgain();
}

ItemMetrics VexoItem::Metrics() const {
  ItemOwner* owner = mOwner.Get();
  return owner ? owner->Metrics() : ItemMetrics{};
}

bool VexoItem::IsVerticalFlow() const {
  return IsSubItem() ? mItemType == ToolSeparator || mTraits->IsMenu : Metrics().Orientation == orVertical;
}

bool VexoItem::IsFirst() const {
  const VexoItems* items = mOwnerItems.Get();
  return items && items->At(1) == this;
}

int VexoItem::HeaderThickness(int imageExtent) const {
  return std::max({18, Metrics().LineHeight + 4, mHasImage ? imageExtent + 4 : 0});
}

int VexoItem::CalcWidth() {
  return mFixedWidth >= 1 && !mAutoWidth ? mFixedWidth : LimitPixels(NaturalWidth());
}

int VexoItem::CalcHeight() {
  if (mFixedHeight >= 1 && !mAutoHeight) return mFixedHeight;
  const int height = LimitPixels(NaturalHeight());
  const bool capped = !mRects.Item.IsEmpty() && Metrics().Orientation != orVertical;
  return capped ? std::min(height, mRects.Item.Height()) : height;
}

int VexoItem::NaturalHeight() {
  if (!IsListedType(mItemType)) return 0;
  const ItemMetrics metrics = Metrics();
  const int line = metrics.LineHeight;
  const int lines = LimitPixels(int64_t{mCaptionLines} * line);
  const int image = metrics.ImageHeight;
  const int present = mRects.Item.Height();
  const bool hasCaption = !mCaption.empty();
  const auto imagePlus = [&](int margin) { return mHasImage ? image + margin : 0; };

  switch (mItemType) {
    case ToolSeparator:
    case MenuSeparator:
    case MenuSeparatorBar:
      return IsVerticalFlow() ? std::max(hasCaption ? line + 2 : 0, 8) : present;
    case ToolPlaceholder:
      return IsVerticalFlow() ? 24 : present;
    case MiscSpringPlacerHolder:
      return present;
    case MiscLabel:
      return mLabelTextHeight + 2;
    case MiscInternetURL:
      return line;
    case GroupHeaderObject:
      return IsVerticalFlow() ? HeaderThickness(image) : present;
  }
  switch (mItemType / 100) {
    case ifToolbar:
      if (mItemType >= ToolBelowDefault) return hasCaption ? line + image + 12 : image + 8;
      if (!hasCaption) return image < 15 ? image + 4 : std::max(22, image + 4);
      return std::max({mHasImage ? 22 : 0, line + 6, image + 6});
    case ifMenu:
      return std::max({line + 4, image + 3, 19});
    case ifPanel:
      if (!IsVerticalFlow()) return present;
      return (mHasImage ? std::max({image, line, 12}) : std::max(line, 14)) + 4;
    case ifViewBar:
      if (mItemType >= ViewBarSmallDefault) return std::max(image, hasCaption ? lines : 0) + 12;
      return image + 16 + (hasCaption ? lines : 0);
    case ifCheck:
    case ifOption:
    case ifGroup:
      return std::max({line + 2, 17, imagePlus(2)});
    case ifProgress:
      return std::max(18, imagePlus(2));
    case ifColor:
      return std::max(line + 3, mItemType == ColorOLE ? 26 : 0);
    case ifListItem:
      return RaisedToEven(std::max({line + (mItemType >= ListItemCombo ? 4 : 2), mHasImage ? 12 : 10,
                                    imagePlus(mItemType == ListItemFullRow ? 2 : 0)}));
    case ifTab:
      return IsVerticalFlow() ? std::max({16, image, lines}) + (IsFirst() ? 25 : 18) : present - 7;
    case ifProperty:
      return std::max({line + 2, 16, imagePlus(1)});
    default:
      return std::max({line + 8, 19, imagePlus(2)});
  }
}

int VexoItem::NaturalWidth() {
  if (!IsListedType(mItemType)) return 0;
  const int image = Metrics().ImageWidth;
  const int present = mRects.Item.Width();
  const auto captionPlus = [&](int margin) { return mCaption.empty() ? 0 : CaptionWidth() + margin; };
  const auto imagePlus = [&](int margin) { return mShowImage ? image + margin : 0; };

  switch (mItemType) {
    case ToolSeparator:
    case MenuSeparatorBar:
      return IsVerticalFlow() ? present : 6;
    case ToolPlaceholder:
      return IsVerticalFlow() ? present : 100;
    case MenuSeparator:
      return present - 24;
    case PanelProgress:
    case PanelProgressSmooth:
      return 115 + imagePlus(1) + captionPlus(2);
    case PanelSizeGripPlaceHolder:
      return 15;
    case ListItemDefault:
      return 4 + captionPlus(0) + imagePlus(2);
    case ListItemFullRow:
      return std::max(CachedCaptionWidth() + (mHasImage ? image + 6 : 4), present);
    case MiscLabel:
    case GroupToolbox:
      return present;
    case MiscInternetURL:
      return CachedCaptionWidth();
    case MiscSpringPlacerHolder:
      return 0;
    case GroupHeaderObject:
      return IsVerticalFlow() ? present : HeaderThickness(image);
  }
  switch (mItemType / 100) {
    case ifToolbar: {
      const int arrow = ArrowWidth(mItemType);
      const int imageBox = std::max(23, image + 7);
      if (mItemType >= ToolBelowDefault) {
        return IsVerticalFlow() ? present : std::max(CaptionWidth(), image) + 8 + arrow;
      }
      if (mCaption.empty()) return (image > 14 ? imageBox : image + 4) + arrow;
      return CaptionWidth() + (mShowImage ? imageBox + 2 : 10) + arrow;
    }
    case ifMenu:
      return image + CaptionWidth() + 16;
    case ifPanel:
      return 6 + captionPlus(0) + imagePlus(2);
    case ifViewBar: {
      const int content = mItemType >= ViewBarSmallDefault ? (mHasImage ? image + 4 : 0) + captionPlus(2)
                                                           : std::max(image + 4, captionPlus(0));
      return content + (IsVerticalFlow() ? 0 : 8);
    }
    case ifCheck:
    case ifOption: {
      const int content = captionPlus(0) + imagePlus(2);
      if (mTraits->IsCheckListItem) return content + (mShowImage ? 20 : 22);
      return content + (mTraits->IsFullRow ? 17 : 19);
    }
    case ifProgress:
      return 110 + imagePlus(1) + captionPlus(2);
    case ifColor:
      return std::max(CachedCaptionWidth() + (mItemType == ColorOLE ? 26 : 16), present);
    case ifTab:
      if (IsVerticalFlow()) return present - 7;
      return 18 + imagePlus(8) + captionPlus(4) + (IsFirst() ? 7 : 0);
    case ifProperty:
      return present;
    default:
      return std::max(CachedCaptionWidth() + 100, IsVerticalFlow() ? present : 0);
  }
}

}  // namespace vexo
