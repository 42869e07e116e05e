// Value fields: a caption, and beside it a box with a text, a choice or a hosted control.

#include "items/ItemActions.h"
#include "render/painters/Painters.h"

namespace vexo {
namespace {

bool IsInList(const PaintValues& p) { return IsOfFamily(p.Type, ifListItem); }

// IsFlatEdit counts an edit or combo missing here as flat, so a new 3D type has to be added to
// this list.
bool Is3D(const PaintValues& p) {
  return IsOneOf(p.Type, Edit3D, EditPassword3D, EditRightAlign3D, EditMultiLine3D, EditBrowse3D, Combo3D,
                 ComboEdit3D);
}

bool IsFlatEdit(const PaintValues& p) {
  return (IsOfFamily(p.Type, ifEdit) || IsOfFamily(p.Type, ifCombo)) && !Is3D(p);
}

// A flat field shows its edges only then.
bool IsLit(const PaintValues& p) { return p.Hot || (p.Focused && p.SelectedLook); }

// A field in a list shows its frame and button only then.
bool IsInUse(const PaintValues& p) { return p.FocusedSelection || (p.SelectedLook && p.Item.DroppedDown()); }

// A trailing tab ends the caption at tabPos and starts the value there, which lines up the values
// of such items.
bool EndsAtTab(const PaintValues& p) { return p.Item.Caption().ends_with(L'\t'); }

int ButtonWidth(const PaintValues& p) { return p.Traits.HasDropButton ? GetSystemMetrics(SM_CXVSCROLL) : 0; }

void PaintCaptionHighlight(const PaintValues& p, const Rect& text) {
  if (p.BackColor == kNoColor) return;
  // Three pixels taller than a line and centred on the text: with a line height of 13 and text
  // from 10 to 30, the box runs from 12 to 28.
  const int height = p.LineHeight + 3;
  const int top = RoundToEven((text.top + text.bottom - height) / 2.0);
  Rect box = Rect::At({text.left - 1, top}, p.Item.CachedCaptionWidth() + 3, height);
  // Keeps a long caption's highlight out of the value column.
  if (EndsAtTab(p)) box.right = std::min(box.right, p.Context.tabPos + 1);
  p.Fill(box);
  p.DrawFocus(box);
}

// Gives the room that is left for the value.
Rect PaintCaption(const PaintValues& p) {
  const bool hasImage = p.Item.HasImage();
  if (!hasImage && p.Item.Caption().empty()) return p.Content;

  const Rect room = EndsAtTab(p) ? p.Content.WithRight(p.Context.tabPos) : p.Content;
  // Ties the caption to the top of a tall field; a line height of 13 without an image gives a row
  // of 21. List fields use the whole height for their text.
  const Rect firstRow = room.WithHeight(std::max({p.LineHeight + 8, 19, hasImage ? p.ImageHeight + 2 : 0}));
  if (hasImage) {
    // Blending marks the selection only when the item has no selected image to do so.
    const bool blended = IsInList(p) && p.FocusedSelection && p.Item.SelectedImage().IsBlank();
    p.DrawImage(firstRow.TrimLeft(IsInList(p) ? 2 : 0).WithWidth(p.ImageWidth), blended);
  }

  const int imageWidth = hasImage ? p.ImageWidth : 0;
  const Rect text = (IsInList(p) ? room.Offset(1, 0) : firstRow).TrimLeft(imageWidth + 2).Inset(1, 0);
  if (IsInList(p)) PaintCaptionHighlight(p, text);
  p.DrawText(p.Item.GetDisplayCaption(), text);

  if (EndsAtTab(p)) return p.Content.WithLeft(p.Context.tabPos);
  // A caption of 40 takes 45 pixels, and 63 with an image of 16.
  return p.Content.TrimLeft(p.Item.CachedCaptionWidth() + 5 + (hasImage ? imageWidth + 2 : 0));
}

// Gives the frame.
Rect PaintFrame(const PaintValues& p, const Rect& room) {
  const Rect frame = room.Inset(Is3D(p)       ? Margins{1, 1, 3, 1}
                                : IsInList(p) ? Margins{2, -1, 0, -1}
                                              : Margins{0, 1, 2, 1});
  // A list field has an edge only in use, a 3D one at all times and a flat one while lit. The
  // frame is returned either way, so the value does not move when the edge comes or goes.
  if (IsInList(p) ? IsInUse(p) && p.Type != ListItemLabel : Is3D(p)) {
    modAPI::DrawEdgeRect(p.DC, frame, EDGE_SUNKEN);
  } else if (!IsInList(p) && IsLit(p) && p.Type != MiscObject) {
    p.DrawSunken(frame);
  }
  return frame;
}

bool ShowsHighlight(const PaintValues& p) { return p.FocusedSelection && !p.Item.DroppedDown(); }

Rect Highlight(const PaintValues& p, const Rect& box) { return box.Inset(1).TrimRight(ButtonWidth(p)); }

void PaintBackground(const PaintValues& p, const Rect& box) {
  if (IsOneOf(p.Type, ListItemLabel, MiscObject)) return;
  if (IsInList(p)) {
    if (p.FocusedSelection) modAPI::FillRectColor(p.DC, box, p.Item.ValueBackColor());
  } else if (IsFlatEdit(p) && p.DisabledLook) {
    modAPI::FillRectColor(p.DC, box.Inset(-1), kButtonFace);
    modAPI::FrameRectColor(p.DC, box.Inset(-1), p.ValueBackColor);
  } else {
    modAPI::FillRectColor(p.DC, box, p.Item.ValueBackColor());
    // The highlight lies one pixel inside the box and leaves out the button, so the item's own
    // colour stays visible round it.
    if (ShowsHighlight(p)) modAPI::FillRectColor(p.DC, Highlight(p, box), p.ValueBackColor);
  }
}

void PaintFlatButton(const PaintValues& p, const Rect& button) {
  // The glyph goes first, because the edges are drawn over its border. An unlit button gets a
  // frame in the colour of the field's background, which hides the edge.
  modAPI::DrawButtonGlyph(p.DC, button, p.Type == EditBrowseFlat ? bgBrowseFlat : bgComboFlat,
                          p.ButtonState());
  if (!IsLit(p)) {
    modAPI::FrameRectColor(p.DC, button, p.DisabledLook ? kButtonFace : p.Item.ValueBackColor());
  } else if (p.Item.DroppedDown()) {
    p.DrawSunken(button);
  } else {
    modAPI::FrameRectColor(p.DC, button.TrimLeft(-1), kButtonFace);
    p.DrawRaised(button);
  }
}

// Gives the part that works as the button, which for most types is the whole box.
Rect PaintButton(const PaintValues& p, const Rect& box) {
  // A box narrower than a scroll bar gives up all its width and no more.
  const Rect button = box.Rightmost(std::min(ButtonWidth(p), box.Width()));
  const auto draw = [&](ButtonGlyph glyph) {
    modAPI::DrawButtonGlyph(p.DC, button, glyph, p.ButtonState() | (p.DisabledLook ? DFCS_INACTIVE : 0));
  };
  switch (p.Type) {
    case ListItemCombo:
      // The empty result leaves no button area while the field is not in use.
      if (!IsInUse(p)) return {};
      draw(bgCombo3D);
      return box;
    case ListItemComboEdit:
      // The whole box works as the button even while no glyph is drawn.
      if (p.SelectedLook && (p.Active || p.Item.DroppedDown())) draw(bgCombo3D);
      return box;
    case ListItemBrowse:
    case ListItemEditBrowse:
      if (!IsInUse(p)) return {};
      draw(bgBrowse3D);
      return button;
    case EditBrowse3D:
      draw(bgBrowse3D);
      return box;
    case Combo3D:
    case ComboEdit3D:
      draw(bgCombo3D);
      return box;
    default:
      PaintFlatButton(p, button.TrimLeft(2));
      return box;
  }
}

// The chosen entry lends its swatch or image. Gives the width that this takes.
int PaintChoicePicture(const PaintValues& p, const Rect& room) {
  // A Value that matches no entry takes no width, so its text starts at the left.
  const int index = FindSubItemByCaption(p.Item, p.Item.Value());
  const VexoItem* entry = index > 0 ? p.Item.SubItemAt(index) : nullptr;
  if (entry && entry->ItemType() == ColorListItem) {
    DrawSwatch(p.DC, room.Inset({0, 1, 0, 2}).WithWidth(11), ColorOfValue(*entry));
    // The swatch of 11 and a gap of 3.
    return 14;
  }
  if (entry && IsOneOf(entry->ItemType(), ListItemDefault, ListItemFullRow) && entry->HasImage()) {
    const Rect picture = Rect::At(room.TopLeft(), p.ImageWidth + 2, p.ImageHeight);
    p.DrawImage(picture, Variant(entry->Image()), false);
    return picture.Width();
  }
  return 0;
}

void PaintChoice(const PaintValues& p, const Rect& box) {
  const bool highlighted = ShowsHighlight(p);
  if (highlighted) {
    modAPI::FillRectColor(p.DC, Highlight(p, box), p.ValueBackColor);
    p.DrawFocus(Highlight(p, box));
  }
  const Rect room = box.Inset(2, 0).TrimRight(ButtonWidth(p));
  // The picture is drawn first, since its width decides where the text begins.
  const Rect text = room.TrimLeft(PaintChoicePicture(p, room));
  modAPI::DrawText(p.DC, p.Item.Value(), text, highlighted ? p.ValueForeColor : p.Item.ValueForeColor(),
                   p.Flags | kLiteralText);
}

void PaintText(const PaintValues& p, const Rect& box) {
  const bool editable = !IsOneOf(p.Type, ListItemLabel, ListItemBrowse);
  const Rect editBox = box.Inset({2, 1, ButtonWidth(p) + 2, 0});
  // The editor takes over the display, so no text is drawn under it.
  if (editable && p.FocusedSelection) return p.ShowEditor(editBox);

  if (editable && !p.DisabledLook) p.Item.Rects().Edit = editBox;
  if (p.Traits.HasDropButton) {
    // An unselected list field lets its text run on into the button's room.
    const bool besideButton = !IsInList(p) || p.SelectedLook;
    p.DrawValue(box.TrimLeft(2).TrimRight(besideButton ? ButtonWidth(p) : 0), p.Flags | kLiteralText);
  } else {
    p.DrawValue(box.Inset(2, 0), p.ValueFlags() | tfGrey);
  }
}

Rect BareObjectBox(const PaintValues& p) {
  const int imageWidth = p.Item.HasImage() ? p.ImageWidth : 0;
  if (p.Item.Caption().empty()) return p.Content.TrimLeft(imageWidth);
  // Content at 10, an image of 16 and a caption of 40 put the object at 10 + 16 + 40 + 5 + 1 = 72.
  const int left =
      EndsAtTab(p) ? p.Context.tabPos : p.Content.left + imageWidth + p.Item.CachedCaptionWidth() + 5;
  return p.Content.WithLeft(left + 1).TrimTop(1);
}

}  // namespace

// Each step narrows the room for the next: caption, frame, box, value. The order matters, since
// the background would otherwise cover the button and the value.
void PaintField(const PaintValues& p) {
  const Rect frame = PaintFrame(p, PaintCaption(p));
  const bool hasFlatButton = IsFlatEdit(p) && p.Traits.HasDropButton;
  p.Item.Rects().Value = frame.TrimTop(hasFlatButton || p.Type == ListItemComboEdit ? -1 : 0);

  const Rect box = frame.Inset(2);
  PaintBackground(p, box);
  if (p.Traits.HasDropButton) p.Item.Rects().Button = PaintButton(p, box);

  // A flat button is narrower, which leaves the value a little more.
  const Rect value = box.Grow(hasFlatButton ? 1 : 0, 0);
  if (p.Type == MiscObject) {
    p.PlaceHostedControl(BareObjectBox(p));
  } else if (p.Type == MiscObjectFlat) {
    p.PlaceHostedControl(value.Inset({2, 1, 0, 0}));
  } else if (p.Traits.IsDropDownList) {
    PaintChoice(p, value);
  } else {
    PaintText(p, value);
  }
}

}  // namespace vexo
