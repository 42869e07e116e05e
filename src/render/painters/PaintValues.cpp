#include "render/painters/PaintValues.h"

namespace vexo {
namespace {

bool IsNoImage(const Variant& image) { return image.IsBlank() || (!image.IsText() && image.Equals(0)); }

const Variant& ChooseImage(const PaintValues& p) {
  const VexoItem& item = p.Item;
  const bool showsSelected = p.FocusedSelection || (p.SelectedLook && p.Traits.SelectedImageAlways);
  const Variant& image = p.DisabledLook                                     ? item.DisabledImage()
                         : showsSelected && !item.SelectedImage().IsBlank() ? item.SelectedImage()
                         : p.Hot || item.Checked()                          ? item.HotImage()
                                                                            : item.Image();
  return IsNoImage(image) ? item.Image() : image;
}

void Override(OleColor& color, OleColor with) {
  if (with != kNoColor) color = with;
}

void ChooseColors(PaintValues& p) {
  const VexoItem& item = p.Item;
  p.ForeColor = p.PlainForeColor();
  p.BackColor = item.BackColor();
  p.ValueForeColor = item.ValueForeColor();
  p.ValueBackColor = item.ValueBackColor();
  if (p.SelectedLook) {
    Override(p.ForeColor, item.SelectedForeColor());
    Override(p.BackColor, item.SelectedBackColor());
    Override(p.ValueForeColor, item.ValueSelectedForeColor());
    Override(p.ValueBackColor, item.ValueSelectedBackColor());
  }
  if (p.Hot && (!p.SelectedLook || p.Traits.HotWhenSelected)) {
    Override(p.ForeColor, item.HotForeColor());
    Override(p.BackColor, item.HotBackColor());
  }
  // Like the system's menu bar in an inactive window.
  if (p.Traits.IsToolDropDown && !p.Active && IsOneOf(p.ForeColor, kMenuText, kButtonText))
    p.ForeColor = kButtonShadow;
}

// The usual edges would vanish on a background in the shadow colour.
bool NeedsDarkEdges(const PaintValues& p) {
  using modAPI::TranslateColor;
  return TranslateColor(p.Context.appearance.BackColor) == TranslateColor(kButtonShadow) &&
         TranslateColor(p.Item.HotAreaBackColor()) != TranslateColor(kButtonFace);
}

// The layout measured the caption already, in the font of the paint.
std::optional<modAPI::TextExtent> KnownExtent(const PaintValues& p, std::wstring_view text, TextFlags flags) {
  // The line height is that of the plain font.
  constexpr TextFlags kReshaping = tfBold | tfItalic | tfSmall | tfRotate90 | tfRotate270 | tfPassword;
  if (flags & kReshaping) return std::nullopt;
  const std::optional<int> width = p.Item.MeasuredWidthOf(text, tfNone);
  return width ? modAPI::LineExtentOf(text, *width, p.LineHeight) : std::nullopt;
}

// A handler may have removed the item since the paint began.
Placer* PlacerFor(const PaintValues& p) { return p.Item.IsInControl() ? p.Context.placer : nullptr; }

}  // namespace

PaintValues::PaintValues(VexoItem& item, const PaintContext& context, ItemPaintState state)
    : Item(item),
      Context(context),
      DC(context.dc),
      Type(item.ItemType()),
      Traits(item.Traits()),
      Alignment(item.Alignment()),
      Bounds(item.Rects().Item),
      Content(item.Rects().Content),
      Face(item.Rects().Face),
      ImageWidth(context.metrics.ImageWidth),
      ImageHeight(context.metrics.ImageHeight),
      LineHeight(context.metrics.LineHeight),
      Hot(state & psHot),
      Pressed(state & psPressed),
      Active(state & psActive),
      Focused(state & psFocused),
      SelectedLook((state & psSelected) || item.IsPressedLook()),
      FocusedSelection(SelectedLook && Focused && Active),
      DisabledLook(!context.appearance.Enabled || !item.Enabled()),
      Image(ChooseImage(*this)),
      Flags(item.FontStyle(Hot, SelectedLook) | FlagIf(DisabledLook, tfDisabled) |
            FlagIf(item.Caption().find(L'\n') == std::wstring::npos, tfEllipsis)) {
  ChooseColors(*this);
}

OleColor PaintValues::PlainForeColor() const {
  return Item.ForeColor() == kNoColor ? Context.appearance.ForeColor : Item.ForeColor();
}

OleColor PaintValues::RowColor() const {
  return Item.Visibility() == viVisible ? Item.BackColor() : kLightColor;
}

TextFlags PaintValues::AlignmentFlags() const {
  return FlagIf(Alignment == alRightJustify, tfRight) | FlagIf(Alignment == alCenter, tfCenter);
}

TextFlags PaintValues::ValueFlags() const {
  return Flags | kLiteralText | FlagIf(Traits.IsPassword, tfPassword) |
         FlagIf(Traits.IsRightAlignValue, tfRight) | FlagIf(Traits.IsMultiLine, tfMultiLine);
}

UINT PaintValues::ButtonState() const { return Item.DroppedDown() ? DFCS_FLAT | DFCS_PUSHED : 0; }

Rect PaintValues::ListTextRow(const Rect& room) const {
  constexpr int kLargeFont = 16;
  return LineHeight >= kLargeFont ? room.Centered(room.Width(), LineHeight + 2) : room;
}

void PaintValues::DrawSunken(const Rect& rect, UINT sides) const {
  modAPI::DrawEdgeRect(DC, rect, NeedsDarkEdges(*this) ? BDR_SUNKENINNER : BDR_SUNKENOUTER, sides);
}

void PaintValues::DrawRaised(const Rect& rect) const {
  modAPI::DrawEdgeRect(DC, rect, NeedsDarkEdges(*this) ? BDR_RAISEDOUTER : BDR_RAISEDINNER);
}

void PaintValues::DrawFocus(const Rect& rect) const {
  if (FocusedSelection && Context.appearance.ShowFocusRect) modAPI::DrawFocusFrame(DC, rect);
}

void PaintValues::DrawImage(const Rect& rect, bool blended) const {
  DrawImage(rect, Image, DisabledLook && !Image.Equals(Item.DisabledImage()), blended);
}

void PaintValues::DrawImage(const Rect& rect, const Variant& image, bool greyed, bool blended) const {
  if (!IsNoImage(image)) Context.images.DrawImage(DC, rect, image, greyed, blended);
}

bool PaintValues::DrawText(std::wstring_view text, const Rect& rect, TextFlags extra) const {
  // A box that was made to the caption's width lacks the pixel for the emboss.
  const bool tight =
      DisabledLook && !(extra & (tfRight | tfRotate90)) && rect.Width() == Item.CachedCaptionWidth();
  const TextFlags flags = Flags | extra;
  return modAPI::DrawText(DC, text, rect.Grow(tight ? 1 : 0, 0), ForeColor, flags, kNoColor,
                          KnownExtent(*this, text, flags));
}

bool PaintValues::DrawTextWithTip(std::wstring_view text, const Rect& rect, TextFlags extra) const {
  const bool whole = DrawText(text, rect, extra);
  if (!whole) Item.Rects().CaptionTip = rect;
  return whole;
}

void PaintValues::DrawValue(const Rect& rect, TextFlags flags) const {
  modAPI::DrawText(DC, Item.Value(), rect, Item.ValueForeColor(), flags);
}

void PaintValues::ShowEditor(const Rect& box) const {
  Item.Rects().Edit = box;
  if (Placer* placer = PlacerFor(*this)) placer->ShowEditor(Item, box);
}

void PaintValues::PlaceHostedControl(const Rect& box) const {
  if (Placer* placer = PlacerFor(*this); placer && Item.HostsControl()) placer->PlaceHostedControl(Item, box);
}

}  // namespace vexo
