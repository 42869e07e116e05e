// Where things are in the control: its margins, its line height and the page of items that it shows.
// It also collects the requests for a new layout that the next paint serves.
#pragma once

#include "items/ImageBinding.h"
#include "render/CaptionRuler.h"
#include "render/ExtentIndex.h"

namespace vexo {

// The scroll bars as layout and painting see them.
class Scroller {
 public:
  // The room that pager buttons take at the ends of the item area.
  virtual Margins PagerSpace() const = 0;
  // The room that a bar takes inside the item area, at its right or bottom.
  virtual Margins BarSpace() const = 0;
  // Shows, ranges and places the bars for the present page.
  virtual void UpdateScrollBars() = 0;
  virtual void PaintScrollBars(HDC dc) = 0;
  // Another TopIndex was asked for.
  virtual void Scrolled() = 0;

 protected:
  ~Scroller() = default;
};

struct PageItem {
  int index;
  ComPtr<VexoItem> item;
};

class Layout : Pinned {
 public:
  Layout(ControlSite& site, const Appearance& appearance, VexoItems& items, ImageBinding& images,
         Scroller& scroller);

  const Rect& Bounds() const { return mBounds; }
  void SetBounds(const Rect& bounds);
  // The bounds less the outer spaces.
  Rect FrameArea() const;
  // The bounds less the border, caption, spaces and pager buttons.
  Rect ItemArea() const;
  // For a point of the container window.
  bool PtInDrawArea(Point point) const;

  bool SizeGripOn() const { return mSizeGripOn; }
  void SetSizeGripOn(bool on) { mSizeGripOn = on; }
  // Empty when no grip is drawn.
  Rect SizeGripRect() const;

  CaptionRuler& Ruler() { return mRuler; }
  ItemMetrics Metrics() const;
  int GetTabPosPixels() const { return mTabPosPixels; }
  void CalcTabPos();

  int TopIndex() const { return mTopIndex; }
  void SetTopIndex(int index);
  // Fits the page to the present items and geometry.
  void FitPage() { FitFrom(mTopIndex); }
  // How many indexes from TopIndex fit whole; the number of items when all of them do.
  int PageCount() const { return mPageCount; }
  // The extent that springs share when all items fit.
  int FreeSpace() const { return mFreeSpace; }
  // The extent of the items before the page.
  int64_t ScrollPos() { return Extents().Before(mTopIndex).FixedExtent; }
  // The shown items of the page, and after them the one that fits only in part.
  std::vector<PageItem> Page();
  // The last shown item fits the page whole.
  bool LastItemDrawn() { return Extents().NextShown(mTopIndex + mPageCount) == 0; }
  ExtentIndex& Extents();

  void ItemReshaped(int index) { mExtents.ItemReshaped(index); }
  void ItemsRearranged(int index);
  // Changes whenever the top-level items are rearranged.
  unsigned Arrangement() const { return mArrangement; }

  bool Redraw() const { return mRedraw; }
  // Without the effects of the Redraw property.
  void StoreRedraw(bool redraw) { mRedraw = redraw; }
  void Refresh();
  void RecalcAndRefresh();
  void MarkLayoutDirty(bool refresh);
  void MarkFontDirty() { mRuler.MarkFontDirty(); }
  // Serves the requests made since the last paint, and settles the page, the springs and the scroll bars.
  void PrepareToPaint();

 private:
  int PageExtent() const;
  void FitFrom(int first);
  void SizeSprings();

  ControlSite& mSite;
  const Appearance& mAppearance;
  VexoItems& mItems;
  ImageBinding& mImages;
  Scroller& mScroller;

  Rect mBounds;
  bool mSizeGripOn = false;
  mutable CaptionRuler mRuler;
  int mTabPosPixels = 0;

  ExtentIndex mExtents;
  ItemMetrics mIndexedMetrics;
  unsigned mArrangement = 0;
  int mTopIndex = 1;
  int mPageCount = 0;
  int mFreeSpace = 0;

  bool mRedraw = true;
};

}  // namespace vexo
