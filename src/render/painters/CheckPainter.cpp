// Check boxes and option buttons: on a form, in a list, or as a full row.

#include "framework/Text.h"
#include "render/painters/Painters.h"

namespace vexo {
namespace {

constexpr int kGlyphSize = 13;
constexpr double kIndeterminate = 2;

Rect GlyphBox(const PaintValues& p) {
  const Point shift = p.Traits.IsFullRow ? Point(2, 0) : p.Traits.IsCheckListItem ? Point(3, 1) : Point(0, 1);
  return p.Content.WithWidth(kGlyphSize).Centered(kGlyphSize, kGlyphSize).Offset(shift);
}

// Picks one base kind, then adds the states independently, so a check box with Value 2 that is
// also Checked carries both flags.
UINT GlyphState(const PaintValues& p) {
  // The system has no option button with a third state.
  UINT state = IsOfFamily(p.Type, ifOption)            ? DFCS_BUTTONRADIO
               : Val(p.Item.Value()) == kIndeterminate ? DFCS_BUTTON3STATE
                                                       : DFCS_BUTTONCHECK;
  if (p.DisabledLook) state |= DFCS_INACTIVE;
  if (p.Item.Checked()) state |= DFCS_CHECKED;
  if (p.Pressed) state |= DFCS_PUSHED;
  if (IsOneOf(p.Type, CheckFlat, CheckListItemFlat, CheckFlatFullRow, OptionFlat, OptionListItemFlat,
              OptionFlatFullRow))
    state |= DFCS_FLAT;
  return state;
}

void PaintListCaption(const PaintValues& p, const Rect& room) {
  const Rect text = p.ListTextRow(room);
  if (p.SelectedLook) {
    // One pixel wider on the left, so the text does not touch the highlight's edge. It is filled
    // before the text, which it would otherwise cover.
    const Rect highlight = text.TrimLeft(-1);
    p.Fill(highlight);
    p.DrawFocus(highlight);
  }
  p.DrawTextWithTip(p.Item.GetDisplayCaption(), text);
}

Rect FocusBox(const PaintValues& p, const Rect& text) {
  if (p.Traits.IsFullRow) return p.Bounds;
  const Rect row = text.Centered(text.Width(), p.LineHeight + 2).Inset({-1, 0, 0, -1});
  // As wide as the caption plus 2, but no wider than the room: a caption of 60 in a row of 101
  // gives 62.
  return row.WithWidth(std::min(row.Width(), p.Item.CaptionWidth() + 2));
}

}  // namespace

void PaintCheckBox(const PaintValues& p) {
  if (p.Traits.IsFullRow) p.Fill(p.Bounds);
  modAPI::DrawFramePart(p.DC, GlyphBox(p), DFC_BUTTON, GlyphState(p));

  const bool inList = p.Traits.IsCheckListItem;
  const bool showsImage = p.Item.ShowImage();
  // Without an image the text starts at 13 + 5 + 2 = 20 in a list and at 13 + 2 + 2 = 17 on a
  // form. An image of 16 pixels makes these 36 and 35.
  const Rect afterGlyph = p.Content.TrimLeft(kGlyphSize + (inList ? 5 : 2));
  if (showsImage) p.DrawImage(afterGlyph.WithWidth(p.ImageWidth));

  // Ends here, because PaintListCaption draws its own highlight and focus.
  if (inList) return PaintListCaption(p, afterGlyph.TrimLeft(showsImage ? p.ImageWidth + 2 : 2));
  const Rect text = afterGlyph.TrimLeft(showsImage ? p.ImageWidth + 4 : 2);
  p.DrawTextWithTip(p.Item.GetDisplayCaption(), text);
  if (p.FocusedSelection) p.DrawFocus(FocusBox(p, text));
}

}  // namespace vexo
