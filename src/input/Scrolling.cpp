#include "input/Scrolling.h"

#include "input/ControlEvents.h"
#include "input/DropDowns.h"
#include "input/ModuleState.h"
#include "input/Selection.h"

namespace vexo {

ScrollBar& Scrolling::Bar() { return mControl.appearance.IsVertical() ? mScrollBarV : mScrollBarH; }

void Scrolling::Reset() {
  mScrollBarV.MouseLeave();
  mScrollBarH.MouseLeave();
}

Margins Scrolling::PagerSpace() const {
  return {mScrollBarH.DeltaMin(), mScrollBarV.DeltaMin(), mScrollBarH.DeltaMax(), mScrollBarV.DeltaMax()};
}

Margins Scrolling::BarSpace() const { return {0, 0, mScrollBarV.SizeUsed(), mScrollBarH.SizeUsed()}; }

void Scrolling::UpdateScrollBars() {
  const Appearance& appearance = mControl.appearance;
  Layout& layout = mControl.layout;
  (appearance.IsVertical() ? mScrollBarH : mScrollBarV).Hide();
  const int count = mControl.items.Count();
  if (layout.PageCount() >= count || count <= 1) return Bar().Hide();

  const Rect area = layout.ItemArea();
  const int page = appearance.IsVertical() ? area.Height() : area.Width();
  const int64_t beyondPage = layout.Extents().All().Extent - page;
  if (beyondPage <= 0) return Bar().Hide();

  const auto limited = [](int64_t pixels) { return static_cast<int>(std::min<int64_t>(pixels, INT_MAX)); };
  const Margins pagers = PagerSpace();
  Bar().CalcLayout(appearance.ScrollBarStyle, appearance.Enabled,
                   area.Inset({-pagers.left, -pagers.top, -pagers.right, -pagers.bottom}),
                   {limited(beyondPage), page, limited(layout.ScrollPos()), layout.LastItemDrawn()});
}

void Scrolling::Scrolled() {
  mControl.dropDowns.CloseDropDown();
  mControl.events.Scroll();
}

void Scrolling::DoChange(int smallSteps, int largeSteps) {
  const ComPtr<Control> held = &mControl;  // a repeat comes straight from its timer
  // The bar goes on stepping after the step's Scroll, and no key may overtake that.
  const auto before = mControl.events.BeforeAction();
  Layout& layout = mControl.layout;
  const int page = std::max(layout.PageCount(), 1);
  if (smallSteps != 0) {
    layout.SetTopIndex(IndexAfterSteps(std::clamp(smallSteps, -page, page)));
  } else {
    layout.SetTopIndex(layout.TopIndex() + largeSteps * page);
  }
}

// Only shown items count as steps.
int Scrolling::IndexAfterSteps(int steps) {
  ExtentIndex& extents = mControl.layout.Extents();
  const int top = mControl.layout.TopIndex();
  const int passed = extents.Before(steps < 0 ? top : top + 1).Shown;
  const int available = steps < 0 ? passed : extents.All().Shown - passed;
  if (available == 0) return top;
  const int ordinal = steps < 0 ? std::max(passed + steps + 1, 1) : passed + std::min(steps, available);
  return extents.Find(1, [&](const Totals& run) { return run.Shown >= ordinal; });
}

void Scrolling::ThumbsChange(int value) {
  Layout& layout = mControl.layout;
  const int reached = value < Bar().Max()
                          ? layout.Extents().Find(1, [&](const Totals& run) { return run.Extent > value; })
                          : 0;
  layout.SetTopIndex(reached != 0 ? reached : mControl.items.Count());
}

void Scrolling::LookChanged() { mControl.layout.Refresh(); }

void Scrolling::MouseWheelScroll(WPARAM wheel) {
  const double notches = -GET_WHEEL_DELTA_WPARAM(wheel) / static_cast<double>(WHEEL_DELTA);
  const UINT lines = modAPI::Module().WheelScrollLines;
  if (lines == WHEEL_PAGESCROLL) return DoChange(0, RoundToEven(notches));
  DoChange(RoundToEven(notches * lines), 0);
}

void Scrolling::EnsureIndexVisible(int index) {
  const ComPtr<VexoItem> item = mControl.items.At(index);
  if (!item || !ExpandAncestors(*item.Get()) || !item->IsInControl()) return;
  Layout& layout = mControl.layout;
  index = item->Index();
  if (index >= layout.TopIndex() + layout.PageCount()) {
    layout.SetTopIndex(TopIndexEndingAt(index));
  } else if (index < layout.TopIndex()) {
    layout.SetTopIndex(index);
  }
}

// False when the host keeps one of them collapsed.
bool Scrolling::ExpandAncestors(VexoItem& item) {
  if (item.IsShown() || item.Indent() < 1) return true;
  // Listed first, for a handler may rearrange the tree.
  std::vector<ComPtr<VexoItem>> ancestors;
  for (auto parent = item.ParentItem(); parent; parent = parent->ParentItem()) ancestors.push_back(parent);
  return std::ranges::all_of(ancestors, [&](const ComPtr<VexoItem>& ancestor) {
    if (!ancestor->Expanded()) mControl.selection.ToggleItemExpanded(*ancestor.Get());
    return ancestor->Expanded();
  });
}

// Heights count in both orientations, so a low row of items brings the one asked for to its start.
int Scrolling::TopIndexEndingAt(int index) const {
  const Rect area = mControl.layout.ItemArea().Inset(BarSpace());
  const int top = mControl.layout.TopIndex();
  int64_t height = 0;
  int64_t width = 0;
  for (int earlier = index; earlier >= top; --earlier) {
    VexoItem& item = *mControl.items.At(earlier);
    if (!item.IsShown()) continue;
    height += item.CalcHeight();
    if (!item.IsVerticalFlow()) width += ExtentOf(item);
    if (height > area.Height() || width > std::max(area.Width(), 0)) return std::min(earlier + 1, index);
  }
  return top;
}

}  // namespace vexo
