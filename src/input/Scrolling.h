// Scrolling by items: turns what the scroll bars and the wheel report into a new TopIndex.
#pragma once

#include "input/Control.h"
#include "input/ScrollBar.h"
#include "render/Layout.h"

namespace vexo {

class Scrolling : public Scroller, ScrollBar::Listener, Pinned {
 public:
  explicit Scrolling(Control& control) : mControl(control) {}

  // The bar along the flow of the items; the other never shows.
  ScrollBar& Bar();

  void EnsureIndexVisible(int index);
  void MouseWheelScroll(WPARAM wheel);
  // Ends a press and its repeat timer, for a control that leaves its window.
  void Reset();

  Margins PagerSpace() const override;
  Margins BarSpace() const override;
  void UpdateScrollBars() override;
  void PaintScrollBars(HDC dc) override { Bar().Paint(dc); }
  void Scrolled() override;

 private:
  void DoChange(int smallSteps, int largeSteps) override;
  void ThumbsChange(int value) override;
  void LookChanged() override;

  int IndexAfterSteps(int steps);
  bool ExpandAncestors(VexoItem& item);
  int TopIndexEndingAt(int index) const;

  Control& mControl;
  ScrollBar mScrollBarV{*this, true};
  ScrollBar mScrollBarH{*this, false};
};

}  // namespace vexo
