/*
 * Paints the control in layers: background, the page's items with their tree lines and expanders,
 * then scroll bars, border and caption. Painting an item may call the host, whose handler can
 * rearrange the items or close the control, so PaintPage compares both with their state at the
 * start and returns an Outcome. Paint answers that with a second attempt or a refresh.
 */
#include "render/PaintPass.h"

#include "drawing/Glyphs.h"
#include "drawing/Shapes.h"
#include "render/Frame.h"
#include "render/TreeLines.h"

namespace vexo {
namespace {

constexpr int kSizeGripBitmap = 1001;

void ClipTo(HDC dc, const Rect& area) {
  const Rect kept = area.IsEmpty() ? Rect{} : area;  // Windows would turn it inside out
  IntersectClipRect(dc, kept.left, kept.top, kept.right, kept.bottom);
}

// GetClipBox gives SIMPLEREGION only for a clip of one rectangle, so a clip with a hole, or one
// that cuts into the area, yields false.
bool CanDrawAllOf(HDC dc, const Rect& area) {
  RECT clip;
  return GetClipBox(dc, &clip) == SIMPLEREGION && Rect::From(clip).Intersect(area) == area;
}

}  // namespace

void PaintPass::Paint() const {
  const auto together = layout.Ruler().MeasureTogether();
  const SavedDC saved(dc);
  SetBkMode(dc, TRANSPARENT);
  images.Sync();
  Outcome outcome = PaintAll();
  // An opaque control can cover its first attempt at once; any other needs its background again.
  if (outcome == Outcome::LayoutChanged && appearance.BackStyle == bkOpaque) {
    outcome = PaintAll();
    // When only part of the control can be drawn, the rest still shows the old layout. The outcome
    // is set back so that a refresh repaints everything.
    if (!CanDrawAllOf(dc, layout.Bounds())) outcome = Outcome::LayoutChanged;
  }
  if (outcome != Outcome::Done) layout.Refresh();
}

PaintPass::Outcome PaintPass::PaintAll() const {
  layout.PrepareToPaint();
  PaintBackground();
  const Outcome outcome = PaintPage();
  // Scroll bars and border would be drawn from a layout that a handler has just changed; the
  // refresh in Paint brings them back.
  if (outcome == Outcome::Interrupted) return outcome;

  const SavedDC saved(dc);
  ClipTo(dc, layout.FrameArea());
  scroller.PaintScrollBars(dc);
  DrawBorderAndCaption(dc, appearance, layout.FrameArea(), layout.Metrics().LineHeight,
                       items.At(layout.TopIndex()));
  return outcome;
}

void PaintPass::PaintBackground() const {
  const Rect ground = layout.FrameArea().TrimTop(CaptionOffset(appearance, layout.Metrics().LineHeight));
  if (appearance.BackStyle == bkOpaque) modAPI::FillRectColor(dc, ground, appearance.BackColor);
  if (appearance.BackStyle == bkSemiTransparent) modAPI::DrawDitherRect(dc, ground, appearance.BackColor);
}

PaintPass::Outcome PaintPass::PaintPage() const {
  const Rect area = layout.ItemArea().Inset(scroller.BarSpace());
  const SavedDC saved(dc);
  ClipTo(dc, area);

  const PaintContext context{dc, appearance, images, layout.Metrics(), layout.GetTabPosPixels(), &partner};
  const std::vector<PageItem> page = layout.Page();
  const unsigned arrangement = layout.Arrangement();
  const bool wasClosed = site.IsClosed();
  TreeLines treeLines(dc, layout);
  Outcome outcome = Outcome::Done;
  int position = 0;

  partner.BeginPage();
  for (const PageItem& entry : page) {
    VexoItem& item = *entry.item.Get();
    item.SetItemRect(appearance.IsVertical() ? area.TrimTop(position).WithHeight(ExtentOf(item))
                                             : area.TrimLeft(position).WithWidth(ExtentOf(item)));
    PaintArea(entry);
    // A changed layout does not end the loop, so the other items are still drawn; only an
    // interruption does.
    if (!PaintItem(item, context, partner.BeginItem(entry))) outcome = Outcome::LayoutChanged;
    // An event handler has run if the page is no longer what it was.
    if (layout.Arrangement() != arrangement || site.IsClosed() != wasClosed) return Outcome::Interrupted;
    partner.EndItem(entry);
    // Read again, because painting the item may have changed its extent.
    position = LimitPixels(position + ExtentOf(item));
    if (appearance.ShowTreeLines) treeLines.Join(entry);
  }
  if (appearance.ShowTreeLines) treeLines.ContinueBelowPage();
  // Drawn after the tree lines, so that the boxes cover them.
  for (const PageItem& entry : page) PaintExpander(*entry.item.Get());
  PaintSizeGrip();
  PaintClosingLine(page);
  partner.EndPage();
  return outcome;
}

void PaintPass::PaintArea(const PageItem& entry) const {
  const VexoItem& item = *entry.item.Get();
  const bool hot = item.HotAreaBackColor() != kNoColor && partner.HasHotArea(entry.index);
  modAPI::FillRectColor(dc, item.Rects().Item, hot ? item.HotAreaBackColor() : item.AreaBackColor());
}

void PaintPass::PaintExpander(const VexoItem& item) const {
  const Rect box = item.Rects().Expander;
  if (box.IsEmpty() || !IsOneOf(appearance.PlusMinusStyle, pmButtonFlat, pmButton3D)) return;
  modAPI::DrawPlusMinus(dc, box, !item.Expanded(), appearance.PlusMinusStyle);
}

void PaintPass::PaintSizeGrip() const {
  const Rect grip = layout.SizeGripRect();
  if (grip.IsEmpty()) return;
  modAPI::FillRectColor(dc, grip, kButtonFace);
  // LR_LOADMAP3DCOLORS maps the bitmap's greys to the system's 3D colours, so it suits the present
  // colour scheme. If loading fails, the plain face stays.
  const UniqueBitmap ridges(static_cast<HBITMAP>(LoadImageW(
      ModuleInstance(), MAKEINTRESOURCEW(kSizeGripBitmap), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS)));
  if (ridges) modAPI::BlitBitmap(dc, grip, ridges.get());
}

// Continues the base line of a tab strip, or the margin line of a property grid, to the control's edge.
void PaintPass::PaintClosingLine(const std::vector<PageItem>& page) const {
  // Goes on only when the page reaches the last item: from 3 with 8 that fit, 3 + 8 - 1 = 10 of
  // 10. The page is empty if no item is shown, and page.back() would then be invalid.
  if (page.empty() || layout.TopIndex() + layout.PageCount() - 1 != items.Count()) return;
  const int lastType = items.At(items.Count())->ItemType();
  const Rect last = page.back().item->Rects().Content;
  const Rect& bounds = layout.Bounds();
  if (IsOfFamily(lastType, ifProperty)) {
    modAPI::DrawLine(dc, {last.left, last.bottom}, {last.left, bounds.bottom}, kButtonFace);
  } else if (TraitsOf(lastType).IsTab) {
    // TabFlat has its line along the right or bottom edge, other tabs along the left or top one.
    // Right and bottom are exclusive, hence the - 1.
    const Point base = lastType == TabFlat ? Point{bounds.right - 1, bounds.bottom - 1} : bounds.TopLeft();
    if (appearance.IsVertical()) {
      modAPI::DrawLine(dc, {base.x, last.bottom}, {base.x, bounds.bottom}, appearance.BorderColor);
    } else {
      modAPI::DrawLine(dc, {last.right, base.y}, {bounds.right, base.y}, appearance.BorderColor);
    }
  }
}

}  // namespace vexo
