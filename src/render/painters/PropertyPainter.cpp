// The rows of a property grid: a caption cell, a value cell and the lines between them.

#include "render/painters/Painters.h"

namespace vexo {
namespace {

// A group keeps its first indent column for its plus-minus box.
Rect ClaimRow(const PaintValues& p) {
  ItemRects& rects = p.Item.Rects();
  if (p.Type == PropertyGroup) {
    const int indent = p.Context.metrics.IndentPixels;
    if (p.Item.HasChildren()) rects.Expander = p.Content.WithWidth(indent);
    rects.Content = p.Content.TrimLeft(indent);
  } else if (p.Item.Indent() == 0) {
    rects.Content = p.Content.TrimLeft(-1);
  }
  return rects.Content;
}

void PaintCaptionCell(const PaintValues& p, const Rect& cell) {
  p.Fill(cell);
  const bool showsImage = p.Item.ShowImage();
  if (showsImage) p.DrawImage(cell.TrimLeft(1).WithWidth(p.ImageWidth));
  p.DrawText(p.Item.GetDisplayCaption(), cell.TrimLeft(showsImage ? p.ImageWidth : 0).Inset(2, 0));
}

void PaintColorValue(const PaintValues& p, const Rect& value) {
  const OleColor color = ColorOfValue(p.Item);
  wchar_t text[sizeof "&H00000000&"];
  wsprintfW(text, L"&H%08X&", color);
  modAPI::DrawText(p.DC, text, value.TrimLeft(16), p.Item.ValueForeColor(), p.Flags | kLiteralText);
  DrawSwatch(p.DC, value.Inset({0, 1, 0, 2}).WithWidth(12), color);
}

// True when the row shows a button.
bool PaintEditableValue(const PaintValues& p, const Rect& value) {
  const Rect editBox = value.Inset({2, 1, 0, 1});
  const bool showsButton = p.Traits.HasDropButton && p.SelectedLook && !p.DisabledLook;
  if (p.FocusedSelection && !p.DisabledLook) {
    modAPI::FillRectColor(p.DC, value.Inset({1, 0, -4, 1}), p.ValueBackColor);
    p.ShowEditor(editBox.TrimRight(showsButton ? value.Height() : 0));
  } else {
    const Rect text =
        value.Inset({2, 0, 1, 0}).WithHeight(p.Traits.IsMultiLine ? value.Height() : p.LineHeight + 2);
    p.DrawValue(text, p.ValueFlags());
    if (!p.DisabledLook) p.Item.Rects().Edit = editBox.TrimRight(showsButton ? text.Height() : 0);
  }
  return showsButton;
}

// True when the row shows a button.
bool PaintValue(const PaintValues& p, const Rect& value) {
  switch (p.Type) {
    case PropertyColor:
      PaintColorValue(p, value);
      return p.SelectedLook;
    case PropertyGroup:
    case PropertyLabel:
    case PropertyBrowse:
    case PropertyCombo:
      p.DrawValue(value.TrimLeft(2), p.Flags);
      return p.SelectedLook && p.Traits.HasDropButton;
    case PropertyObject:
      p.PlaceHostedControl(value.Inset({1, 0, 0, 1}));
      return false;
    default:
      return PaintEditableValue(p, value);
  }
}

void PaintButton(const PaintValues& p, const Rect& row) {
  const Rect button = row.Rightmost(row.Height() + 1).TrimTop(-1);
  const ButtonGlyph glyph = IsOneOf(p.Type, PropertyCombo, PropertyComboEdit) ? bgCombo3D : bgBrowse3D;
  p.Item.Rects().Button = button;
  modAPI::DrawButtonGlyph(p.DC, button, glyph, p.ButtonState());
}

}  // namespace

void PaintPropertyRow(const PaintValues& p) {
  const Rect row = ClaimRow(p);
  const Rect valueCell = row.WithLeft(p.Context.tabPos);
  PaintCaptionCell(p, row.WithRight(valueCell.left));
  for (const Rect& line : {valueCell.WithWidth(1), row.WithWidth(1), row.Bottommost(1)})
    modAPI::FillRectColor(p.DC, line, kButtonFace);

  p.Item.Rects().Value = valueCell;
  modAPI::FillRectColor(p.DC, valueCell.Inset({1, 0, 0, 1}), p.ValueBackColor);
  if (PaintValue(p, valueCell.Inset(2, 0))) PaintButton(p, row);
}

}  // namespace vexo
