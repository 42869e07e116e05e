// The dotted lines that join the items of a tree, drawn along with one page.
#pragma once

#include <map>

#include "render/Layout.h"

namespace vexo {

class TreeLines {
 public:
  TreeLines(HDC dc, Layout& layout) : mDC(dc), mLayout(layout) {}

  // Joins an item that has just been drawn to its parent.
  void Join(const PageItem& drawn);
  // Continues the levels whose next item lies below the page.
  void ContinueBelowPage();

 private:
  void Draw(Point from, Point to) const;
  int Half() const;

  HDC mDC;
  Layout& mLayout;
  // For each indent, the bottom of the last item drawn with it.
  std::map<int, int> mLevelY;
  int mFirstY = 0;
  int mDeepest = 0;
};

}  // namespace vexo
