// The rectangles inside an item, and the part that a point hits.
#include "items/VexoItem.h"

namespace vexo {
namespace {

// The two ends of a part in the middle of a stretch. The slack is first raised to the parity of the size.
std::pair<int, int> Centred(int start, int end, int size) {
  int slack = end - start - size;
  if (slack % 2 != size % 2) ++slack;
  if (slack < 1) return {start, end};
  start += slack / 2;
  return {start, std::min(end, start + size)};
}

}  // namespace

void VexoItem::SetItemRect(const Rect& rect) {
  const Rect old = std::exchange(mRects.Item, rect);
  if (old.Width() != rect.Width() || old.Height() != rect.Height()) Reshaped();
  const Rect content = mRects.Content = IsVerticalFlow() ? ContentInRow() : ContentInColumn();
  mRects.Face = FaceOfContent();
  mRects.Expander = mIndent == 0 ? Rect{} : content.WithWidth(0).TrimLeft(-Metrics().IndentPixels);
}

Rect VexoItem::ContentInRow() {
  const Rect& item = mRects.Item;
  const int width = CalcWidth();
  const int indent = LimitPixels(int64_t{mIndent} * Metrics().IndentPixels);
  const int trim = std::max(item.Width() - width, indent);
  const int shift = mIndent >= 1 ? indent : 0;
  switch (mLook.Alignment) {
    case alLeftJustify:
      return item.TrimRight(trim).Offset(shift, 0);
    case alRightJustify:
      return item.TrimLeft(trim).Offset(-shift, 0);
    case alCenter: {
      const auto [left, right] = Centred(item.left, item.right, width);
      return item.WithLeft(left).WithRight(right);
    }
    default:
      return item;
  }
}

Rect VexoItem::ContentInColumn() {
  const Rect& item = mRects.Item;
  const int height = CalcHeight();
  switch (mVerticalAlignment) {
    case vaCenter: {
      const auto [top, bottom] = Centred(item.top, item.bottom, height);
      return item.WithTop(top).WithBottom(bottom);
    }
    case vaBottom:
      return item.Bottommost(std::min(height, item.Height()));
    default:
      return item.WithHeight(std::min(height, item.Height()));
  }
}

Rect VexoItem::FaceOfContent() const {
  const Rect& content = mRects.Content;
  if (IsBetween(mItemType, ViewBarDefault, ViewBarSmallButtonGroup)) {
    const int side = Metrics().Orientation == orHorizontal ? 4 : 0;
    return content.Inset({side, 4, side, mItemType >= ViewBarSmallDefault ? 4 : 6});
  }
  if (mTraits->IsTab) {
    return IsVerticalFlow() ? content.TrimTop(IsFirst() ? 9 : 2).TrimBottom(2)
                            : content.TrimLeft(IsFirst() ? 7 : 2).TrimRight(2);
  }
  if (mTraits->IsHeaderObject) {
    const ItemMetrics metrics = Metrics();
    return metrics.Orientation == orVertical ? content.WithHeight(HeaderThickness(metrics.ImageHeight))
                                             : content.WithWidth(HeaderThickness(metrics.ImageWidth));
  }
  const bool endsEarly = IsOneOf(mItemType, EditFlat, EditPasswordFlat, EditRightAlignFlat, EditMultiLineFlat,
                                 EditBrowseFlat, EditBrowse3D, ComboFlat, ComboEditFlat);
  return endsEarly ? content.TrimRight(3) : content;
}

Rect VexoItem::ValueCellRect() const {
  const bool hasList = IsBetween(mItemType, ComboFlat, ComboEdit3D) ||
                       IsOneOf(mItemType, ListItemCombo, ListItemComboEdit, PropertyCombo, PropertyComboEdit);
  return hasList ? mRects.Value : Rect{};
}

ItemHitArea VexoItem::HitTest(Point point) {
  const ItemHitArea area = AreaAt(point);
  if (area != haNone && area != haItem) mMousePoint = point;
  return area;
}

ItemHitArea VexoItem::AreaAt(Point point) const {
  const auto hits = [&](const Rect& part) { return !part.IsEmpty() && part.Touches(point); };
  if (!mRects.Item.Touches(point)) return haNone;
  if (hits(mRects.Expander)) return haExpander;
  if (mEnabled) {
    if (hits(mRects.Edit)) return haEditBox;
    if (hits(mRects.Button)) return haButton;
    if (mRects.Face.Touches(point) || mTraits->IsFullRow) return haFace;
  }
  return mRects.Content.Touches(point) ? haContent : haItem;
}

}  // namespace vexo
