// What an item's state and traits come to for one paint, and the drawing that all families share.
#pragma once

#include "drawing/Glyphs.h"
#include "drawing/Shapes.h"
#include "drawing/TextDrawing.h"
#include "render/ItemPainter.h"

namespace vexo {

// Drawing an image and placing a window may call the host, which may change the item. So these are
// copies, and no painter keeps a view of the item's texts across such a call.
struct PaintValues {
  PaintValues(VexoItem& item, const PaintContext& context, ItemPaintState state);

  VexoItem& Item;
  const PaintContext& Context;
  HDC DC;
  int Type;
  const ItemTraits& Traits;
  int Alignment;

  Rect Bounds;
  Rect Content;
  Rect Face;
  int ImageWidth;
  int ImageHeight;
  int LineHeight;

  bool Hot;
  bool Pressed;
  bool Active;
  bool Focused;
  bool SelectedLook;
  bool FocusedSelection;
  bool DisabledLook;

  Variant Image;
  TextFlags Flags;
  OleColor ForeColor;
  OleColor BackColor;
  OleColor ValueForeColor;
  OleColor ValueBackColor;

  // The fore colour before the selected and hot ones replace it.
  OleColor PlainForeColor() const;
  // The item's own back colour; an item of the extended mode stands on a lighter one.
  OleColor RowColor() const;
  TextFlags AlignmentFlags() const;
  // For a value in the place of its editor.
  TextFlags ValueFlags() const;
  // The DFCS_ bits of a drop-down or browse button.
  UINT ButtonState() const;
  // The row that the text of a list entry and its highlight take.
  Rect ListTextRow(const Rect& room) const;

  void Fill(const Rect& rect) const { modAPI::FillRectColor(DC, rect, BackColor); }
  void DrawSunken(const Rect& rect, UINT sides = BF_RECT) const;
  void DrawRaised(const Rect& rect) const;
  // Draws only while the item is the focused selection and the control shows its focus.
  void DrawFocus(const Rect& rect) const;
  void DrawImage(const Rect& rect, bool blended = false) const;
  void DrawImage(const Rect& rect, const Variant& image, bool greyed, bool blended = false) const;

  // In the fore colour, with `extra` added to the text flags. False when the text had to be cut.
  bool DrawText(std::wstring_view text, const Rect& rect, TextFlags extra = tfNone) const;
  // A text that had to be cut gets a caption tip.
  bool DrawTextWithTip(std::wstring_view text, const Rect& rect, TextFlags extra = tfNone) const;
  void DrawValue(const Rect& rect, TextFlags flags) const;

  void ShowEditor(const Rect& box) const;
  void PlaceHostedControl(const Rect& box) const;
};

// A value is shown as it is, and cut without an ellipsis.
constexpr TextFlags kLiteralText = tfNoPrefix | tfCutToFit;

}  // namespace vexo
