// An item's images, font styles and colours, where a change has more effect than a refresh.
#include "items/VexoItem.h"

namespace vexo {
namespace {

// An image is a key or a position; an object stands for its default value.
Variant PlainImage(Variant image) {
  if (image.IsObject()) {
    if (auto value = LateBound(image.Object()).Get(DISPID_VALUE)) image = std::move(*value);
  }
  if (image.IsObject() || image.vt == VT_RECORD || (image.vt & VT_ARRAY)) throw Error(errTypeMismatch);
  return image;
}

}  // namespace

void VexoItem::SetImage(Variant image) {
  image = PlainImage(std::move(image));
  if (image.Equals(mImage)) return;
  mImage = std::move(image);
  mHasImage = !mImage.IsBlank() && !mImage.Equals(0);
  mShowImage = mHasImage && Val(mImage.AsText().value_or(L"")) >= 0;
  LayOutAgain();
  RaiseChange(L"Image");
}

void VexoItem::SetStateImage(Variant& field, Variant image) {
  image = PlainImage(std::move(image));
  if (image.Equals(field)) return;
  field = std::move(image);
  Refresh();
}

// An area colour asks the control itself for the refresh, and an item whose control has ended has none
// to ask. The colour is kept all the same.
void VexoItem::SetAreaColor(OleColor& field, OleColor color) {
  if (std::exchange(field, color) == color) return;
  if (!ParentControl()) throw Error(errNoObject);
  Refresh();
}

void VexoItem::SetStyle(TextFlags style) {
  if (((style ^ mStyle) & (tfBold | tfItalic)) == tfNone) return StoreAndRefresh(mStyle, style);
  BeforeCaptionChange();
  mStyle = style;
  MeasureAgain();
}

void VexoItem::SetSelectedStyle(TextFlags style) {
  if (std::exchange(mSelectedStyle, style) != style && Selected()) Refresh();
}

TextFlags VexoItem::FontStyle(bool hot, bool selected) const {
  return mStyle | FlagIf(hot, mHotStyle) | FlagIf(selected, mSelectedStyle);
}

void VexoItem::SetValueBackColor(OleColor color) {
  if (std::exchange(mLook.ValueBackColor, color) == color) return;
  BeforeCaptionChange();
  MeasureAgain();
}

}  // namespace vexo
