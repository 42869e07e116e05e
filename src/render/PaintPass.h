// One paint of the whole control: which items are drawn, where, and what is drawn round them.
#pragma once

#include "render/ItemPainter.h"
#include "render/Layout.h"

namespace vexo {

// The input side as a paint sees it: it knows the state of each item, and follows the page with its
// tips, its editor and its hosted controls.
class PaintPartner : public Placer {
 public:
  virtual void BeginPage() = 0;
  virtual bool HasHotArea(int index) const = 0;
  virtual ItemPaintState BeginItem(const PageItem& entry) = 0;
  virtual void EndItem(const PageItem& entry) = 0;
  // May call the host.
  virtual void EndPage() = 0;

 protected:
  ~PaintPartner() = default;
};

// Lives for one paint, during which the caller holds the control.
struct PaintPass {
  // With the control's font and a hollow brush selected, and the origin at the control's corner.
  HDC dc;
  ControlSite& site;
  const Appearance& appearance;
  VexoItems& items;
  ImageBinding& images;
  Layout& layout;
  Scroller& scroller;
  PaintPartner& partner;

  void Paint() const;

 private:
  enum class Outcome { Done, LayoutChanged, Interrupted };

  Outcome PaintAll() const;
  void PaintBackground() const;
  Outcome PaintPage() const;
  void PaintArea(const PageItem& entry) const;
  void PaintExpander(const VexoItem& item) const;
  void PaintSizeGrip() const;
  void PaintClosingLine(const std::vector<PageItem>& page) const;
};

}  // namespace vexo
