// Scrolling by items: turns what the scroll bars and the wheel report into a new TopIndex.
#pragma once

#include "input/Control.h"
#include "input/ScrollBar.h"
#include "render/Layout.h"

namespace vexo {

class Scrolling : public Scroller, Pinned {
 public:
  explicit Scrolling(Control& control);

  // The bar along the flow of the items; the other never shows.
  ScrollBar& Bar();

  // Hands the ScrollBarStyle and Enabled of the control on to the bars.
  void ApplyAppearance();
  void EnsureIndexVisible(int index);
  void MouseWheelScroll(WPARAM wheel);
  // Ends a press and its repeat timer, for a control that leaves its window.
  void Reset();

  Margins PagerSpace() const override;
  Margins BarSpace() const override;
  void UpdateScrollBars() override;
  void PaintScrollBars(HDC dc, bool lastItemDrawn) override;
  void Scrolled() override;

 private:
  Control& mControl;
};

}  // namespace vexo
