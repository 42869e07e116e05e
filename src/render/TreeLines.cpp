/*
 * Draws each connector from what earlier items left behind. Join must run in page order, since it
 * notes where the last item of each level ended; ContinueBelowPage comes after it and searches the
 * items below for levels still open.
 */
#include "render/TreeLines.h"

#include "drawing/Shapes.h"

namespace vexo {

void TreeLines::Join(const PageItem& drawn) {
  const int level = drawn.item->Indent();
  const Rect face = drawn.item->Rects().Face;
  if (level > 0) {
    mDeepest = std::max(mDeepest, level);
    const Point corner{face.left - Half(), RoundToEven((face.top + face.bottom) / 2.0)};
    if (drawn.index == 1) mFirstY = corner.y;
    Draw(corner, {face.left + 2, corner.y});
    // A parent above the page leaves the map's default of 0, so the line starts at the top edge.
    // mFirstY keeps it from rising above an indented first item.
    Draw({corner.x, std::max(mLevelY[level - 1], mFirstY)}, corner);
  }
  mLevelY[level] = face.bottom;
}

void TreeLines::ContinueBelowPage() {
  const Rect area = mLayout.ItemArea();
  const int step = mLayout.Metrics().IndentPixels;
  ExtentIndex& extents = mLayout.Extents();
  int next = mLayout.TopIndex() + mLayout.PageCount() + 1;
  for (int open = mDeepest; open > 0;) {
    // An item continues its own level and closes the deeper ones.
    int level = 0;
    // With 3 open and a next indent of 2, level 2 is drawn and the search goes on for level 1.
    next = extents.Find(next, [&](const Totals& run) { return (level = run.LeastIndent) <= open; });
    if (next == 0 || level <= 0) return;
    const int x = area.left + LimitPixels(int64_t{level - 1} * step) + Half() + (IsOdd(step) ? 1 : 0);
    Draw({x, mLevelY[level - 1]}, {x, area.bottom});
    open = level - 1;
  }
}

void TreeLines::Draw(Point from, Point to) const { modAPI::DrawLine(mDC, from, to, kButtonShadow, lsDotted); }

int TreeLines::Half() const { return RoundToEven(mLayout.Metrics().IndentPixels / 2.0); }

}  // namespace vexo
