/*
 * Fits a page of items between the control's margins. FitFrom alone stores the first index, the
 * number of indexes that fit and the free space; it finds them by searching running totals in the
 * ExtentIndex, which counts items from 1 and gives 0 for no match. Scrolling fits at once, while
 * dirty marks wait for PrepareToPaint, which measures captions first, then fits the page, sizes
 * the springs and updates the scroll bars until the pager space stands still or the rounds run
 * out.
 */
#include "render/Layout.h"

#include "render/Frame.h"

namespace vexo {
namespace {

constexpr int kSizeGripSize = 13;

Margins Limited(const Margins& space) {
  return {LimitPixels(space.left), LimitPixels(space.top), LimitPixels(space.right),
          LimitPixels(space.bottom)};
}

}  // namespace

Layout::Layout(ControlSite& site, const Appearance& appearance, VexoItems& items, ImageBinding& images,
               Scroller& scroller)
    : mSite(site),
      mAppearance(appearance),
      mItems(items),
      mImages(images),
      mScroller(scroller),
      mRuler(appearance),
      mExtents(items) {}

void Layout::SetBounds(const Rect& bounds) {
  // The origin is dropped, so rectangles derived from mBounds are relative to the control's
  // corner; PtInDrawArea adds the site's origin back.
  mBounds = {0, 0, LimitPixels(bounds.Width()), LimitPixels(bounds.Height())};
  CalcTabPos();
  FitPage();
}

Rect Layout::FrameArea() const { return mBounds.Inset(Limited(mAppearance.OuterSpace)); }

Rect Layout::ItemArea() const {
  return FrameArea()
      .Inset(FrameMargins(mAppearance, mRuler.GetLineHeight()))
      .Inset(Limited(mAppearance.InnerSpace))
      .Inset(mScroller.PagerSpace());
}

bool Layout::PtInDrawArea(Point point) const { return mBounds.Offset(mSite.Origin()).Touches(point); }

Rect Layout::SizeGripRect() const {
  const VexoItem* last = mItems.At(mItems.Count());
  if (!mSizeGripOn || !last || !IsOfFamily(last->ItemType(), ifPanel)) return {};
  return FrameArea().Rightmost(kSizeGripSize).Bottommost(kSizeGripSize);
}

ItemMetrics Layout::Metrics() const {
  const SIZE image = mImages.ImageSize();
  return {mRuler.GetLineHeight(), LimitPixels(image.cx), LimitPixels(image.cy),
          LimitPixels(mAppearance.IndentSize), mAppearance.Orientation};
}

void Layout::CalcTabPos() {
  const std::wstring text = Variant(mAppearance.TabPos).AsText().value_or(L"");
  const double number = Val(text);
  if (text.find(L'%') != std::wstring::npos) {
    // The percentage is rounded and held within 0 to 100 before use: 33.4% of a width of 200
    // becomes 33%, then 66 pixels.
    mTabPosPixels = RoundToEven(mBounds.Width() * std::clamp(RoundToEven(number), 0, 100) / 100.0);
  } else {
    const float length = std::clamp<double>(number, INT_MIN, INT_MAX);
    mTabPosPixels = LimitPixels(RoundToEven(mSite.ConvertScaleX(length, smContainerSize, smPixels)));
  }
}

void Layout::SetTopIndex(int index) {
  // Compared before FitFrom clamps the index, so a request past the end still reports a scroll
  // even when the page stays put.
  const bool scrolls = index != mTopIndex;
  FitFrom(index);
  if (scrolls) mScroller.Scrolled();
}

int Layout::PageExtent() const {
  const Rect area = ItemArea();
  return std::max(mAppearance.IsVertical() ? area.Height() : area.Width(), 0);
}

void Layout::FitFrom(int first) {
  const auto together = mRuler.MeasureTogether();
  const int count = mItems.Count();
  const int extent = PageExtent();
  ExtentIndex& extents = Extents();
  int top = std::clamp(first, 1, std::max(count, 1));
  mFreeSpace = 0;
  if (const int overflowing =
          extents.Find(top, [&](const Totals& run) { return run.FixedExtent > extent; })) {
    // With ten items of 20 and an extent of 50, the run from item 1 first exceeds 50 at item 3, so
    // 3 - 1 = 2 items fit.
    mPageCount = overflowing - top;
  } else {
    // The rest fits, so the page starts as early as it can and is full.
    const int64_t excess = extents.All().FixedExtent - extent;
    // The same ten items, asked to start at 10: the excess is 200 - 50 = 150, which items 1 to 8
    // (160) cover, so the page starts at 9. Without items top is 1, the count 0 and the whole
    // extent free.
    top = excess > 0 ? extents.Find(1, [&](const Totals& run) { return run.FixedExtent >= excess; }) + 1 : 1;
    mPageCount = count - top + 1;
    if (excess < 0) mFreeSpace = static_cast<int>(-excess);
  }
  if (std::exchange(mTopIndex, top) != top) Refresh();
}

std::vector<PageItem> Layout::Page() {
  ExtentIndex& extents = Extents();
  std::vector<PageItem> page;
  for (int index = extents.NextShown(mTopIndex); index != 0 && index <= mTopIndex + mPageCount;
       index = extents.NextShown(index + 1)) {
    page.push_back({index, mItems.At(index)});
  }
  return page;
}

ExtentIndex& Layout::Extents() {
  const ItemMetrics metrics = Metrics();
  // Extents depend on the metrics, so a changed line height, image size, indent or orientation
  // makes the whole index stale. mArrangement stays, because no item has moved.
  if (std::exchange(mIndexedMetrics, metrics) != metrics) mExtents.ItemsRearranged(1);
  return mExtents;
}

void Layout::ItemsRearranged(int index) {
  ++mArrangement;
  mExtents.ItemsRearranged(index);
}

void Layout::Refresh() {
  if (mRedraw) mSite.Invalidate();
}

void Layout::RecalcAndRefresh() {
  FitPage();
  Refresh();
}

void Layout::MarkLayoutDirty(bool refresh) {
  mRuler.MarkMeasureDirty();
  if (refresh) Refresh();
}

void Layout::PrepareToPaint() {
  const MeasurePasses before = mRuler.Passes();
  mRuler.MeasureItemCaptions();
  if (mRuler.Passes().Last != before.Last) mExtents.CaptionsMeasured();
  if (mRuler.Passes().LastForced != before.LastForced) mExtents.ItemsRearranged(1);

  // Pager buttons take room from the page that decides whether they show. In a control hardly longer
  // than they are that need never settle.
  constexpr int kMaxRounds = 4;
  for (int round = 0; round < kMaxRounds; ++round) {
    const Margins pagerSpace = mScroller.PagerSpace();
    FitPage();
    SizeSprings();
    mScroller.UpdateScrollBars();
    if (mScroller.PagerSpace() == pagerSpace) break;
  }
}

void Layout::SizeSprings() {
  const std::vector<ComPtr<VexoItem>> springs = mItems.Springs();
  const bool allFit = mPageCount >= mItems.Count();
  const int share = RoundToEven(static_cast<double>(mFreeSpace) / std::max<size_t>(springs.size(), 1));
  int left = mFreeSpace;
  for (const ComPtr<VexoItem>& spring : springs) {
    // The last spring takes what rounding leaves: 100 pixels among three gives 33, 33 and 34.
    // Subtracting the extent that each spring really took keeps that remainder right.
    const int extent = !allFit ? 0 : spring == springs.back() ? left : share;
    if (mAppearance.IsVertical()) {
      spring->SetFixedHeight(extent);
    } else {
      spring->SetFixedWidth(extent);
    }
    left = LimitPixels(left - ExtentOf(*spring.Get()));
  }
}

}  // namespace vexo
