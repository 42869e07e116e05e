/*
 * Works out the margins that border and caption take from the control's area, and draws both. The
 * drawing takes its border widths from the same BorderMargins as FrameMargins, and the csAbove and
 * csHeader caption heights from CaptionRoom, so a change there moves layout and drawing together.
 * The caller hands in the line height, which must be the same for the margins and the drawing, or
 * the two no longer fit.
 */
#include "render/Frame.h"

#include "drawing/Shapes.h"
#include "drawing/TextDrawing.h"

namespace vexo {
namespace {

struct Border {
  int Width;
  FrameColors Colors;
};

Border BorderOf(const Appearance& appearance) {
  const OleColor own = appearance.BorderColor;
  switch (appearance.BorderStyle) {
    case bsSingleLine:
      return {1, {own, kNoColor, kNoColor, own}};
    case bsDoubleLine:
      return {2, {own, own, own, own}};
    case bsSunken:
      return {2, {kButtonShadow, kDarkShadow, kLightEdge, kButtonHighlight}};
    case bsRaised:
      return {1, {kButtonHighlight, kNoColor, kNoColor, kButtonShadow}};
    case bsEtched:
      return {2, kEtchedFrame};
    case bsBump:
      return {2, {kButtonHighlight, kButtonShadow, kButtonHighlight, kButtonShadow}};
    default:
      return {0, {kNoColor, kNoColor, kNoColor, kNoColor}};
  }
}

Margins BorderMargins(const Appearance& appearance) {
  // Only edges set in EdgeStyle take room: a sunken border with edLeft alone gives 2 on the left
  // and 0 elsewhere.
  const auto widthOn = [&](int edge) { return appearance.EdgeStyle & edge ? BorderOf(appearance).Width : 0; };
  return {widthOn(edLeft), widthOn(edTop), widthOn(edRight), widthOn(edBottom)};
}

int CaptionRoom(int captionStyle, int lineHeight) {
  // A line height of 13 gives 16, 14, 22 and 18 for the four styles in this order; one of 16 gives
  // 19, 17, 24 and 20, past both minimums.
  switch (captionStyle) {
    case csAbove:
      return lineHeight + 3;
    case csFrame:
      return lineHeight + 1;
    case csFlat:
      return std::max(22, lineHeight + 8);
    case csHeader:
      return std::max(18, lineHeight + 4);
    default:
      return 0;
  }
}

void DrawBand(HDC dc, const Rect& band, const FrameColors& colors, int edges) {
  modAPI::FillRectColor(dc, band, kButtonFace);
  modAPI::DrawEtchedFrame(dc, band, colors, edges);
}

void JoinToTab(HDC dc, const Rect& frame, const VexoItem& item) {
  if (!item.Traits().IsTab) return;
  const int x = item.ItemType() == TabFlat ? frame.right - 1 : frame.left;
  modAPI::DrawLine(dc, {x, frame.top}, {x, item.Rects().Content.top}, kButtonShadow);
}

void DrawCaptionText(HDC dc, const Appearance& appearance, const Rect& box) {
  const int alignment = appearance.CaptionAlignment;
  // The alignment is a stored number that may be outside the enumeration; then no text is drawn.
  if (!IsOneOf(alignment, alLeftJustify, alRightJustify, alCenter)) return;
  const TextFlags flags = tfEllipsis | FlagIf(alignment == alRightJustify, tfRight) |
                          FlagIf(alignment == alCenter, tfCenter) | FlagIf(!appearance.Enabled, tfDisabled);
  modAPI::DrawText(dc, appearance.Caption, box, appearance.ForeColor, flags);
}

}  // namespace

Margins FrameMargins(const Appearance& appearance, int lineHeight) {
  Margins margins = BorderMargins(appearance);
  margins.top += CaptionRoom(appearance.CaptionStyle, lineHeight);
  return margins;
}

int CaptionOffset(const Appearance& appearance, int lineHeight) {
  if (appearance.CaptionStyle == csAbove) return FrameMargins(appearance, lineHeight).top;
  // Half the line, so that a framed caption straddles the border: 13 gives 6.
  return appearance.CaptionStyle == csFrame ? RoundDown(lineHeight / 2.0) : 0;
}

void DrawBorderAndCaption(HDC dc, const Appearance& appearance, const Rect& area, int lineHeight,
                          const VexoItem* topItem) {
  const Margins border = BorderMargins(appearance);
  Rect frame = area;
  Rect text;
  FrameCaption gap;
  switch (appearance.CaptionStyle) {
    case csAbove:
      frame = area.TrimTop(CaptionRoom(csAbove, lineHeight));
      text = area.WithHeight(lineHeight);
      break;
    case csFrame:
      frame = area.TrimTop(CaptionOffset(appearance, lineHeight));
      text = area.Inset(9, 0).WithHeight(lineHeight);
      // The text lies across the frame's top edge, so the drawing of the frame has to know the
      // caption as well.
      gap = {appearance.Caption, appearance.CaptionAlignment};
      if (topItem) JoinToTab(dc, frame, *topItem);
      break;
    case csFlat: {
      // Trimmed by the top border alone, so this band spans the full width, unlike that of
      // csHeader, which lies inside all borders.
      const Rect band = area.TrimTop(border.top).WithHeight(std::max(22, lineHeight + 7));
      DrawBand(dc, band, kEtchedFrame, edBottom);
      text = band.Inset(13, 0);
      break;
    }
    case csHeader: {
      const Rect band = area.Inset(border).WithHeight(CaptionRoom(csHeader, lineHeight));
      DrawBand(dc, band, kButtonFrame, edLeftRightTopBottom);
      text = band.Inset(6, 0);
      break;
    }
  }
  DrawCaptionText(dc, appearance, text);
  // Drawn after the bands, so that they do not paint over the borders at the sides.
  modAPI::DrawEtchedFrame(dc, frame, BorderOf(appearance).Colors, appearance.EdgeStyle, gap);
}

}  // namespace vexo
