// Tells a paint what the user is doing to each item, and lets tips, editor and hosted controls follow it.
#pragma once

#include "input/Control.h"
#include "render/PaintPass.h"

namespace vexo {

// Lives for one paint.
class PageFeedback final : public PaintPartner {
 public:
  explicit PageFeedback(Control& control) : mControl(control) {}

  void BeginPage() override;
  bool HasHotArea(int index) const override;
  ItemPaintState BeginItem(const PageItem& entry) override;
  void EndItem(const PageItem& entry) override;
  void EndPage() override;

  void ShowEditor(VexoItem& item, const Rect& box) override;
  void PlaceHostedControl(VexoItem& item, const Rect& box) override;

 private:
  Control& mControl;
  // The item being painted has the left button down on what was its drop part at the last paint.
  bool mDropPartPressed = false;
};

}  // namespace vexo
