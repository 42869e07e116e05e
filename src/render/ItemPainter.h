// Draws one item of any type, on the control or as a row of a popup menu.
#pragma once

#include "items/ImageBinding.h"
#include "items/VexoItem.h"
#include "render/Appearance.h"

namespace vexo {

using ItemPaintState = unsigned;

constexpr ItemPaintState psNone = 0;
constexpr ItemPaintState psHot = 0x1;
constexpr ItemPaintState psFocused = 0x2;
constexpr ItemPaintState psSelected = 0x4;
constexpr ItemPaintState psPressed = 0x8;
constexpr ItemPaintState psActive = 0x10;
constexpr ItemPaintState psDropButtonHot = 0x20;

// Puts the windows of others where the painter says. Both may call the host.
class Placer {
 public:
  virtual void ShowEditor(VexoItem& item, const Rect& box) = 0;
  virtual void PlaceHostedControl(VexoItem& item, const Rect& box) = 0;

 protected:
  ~Placer() = default;
};

struct PaintContext {
  // With the control's font and a hollow brush selected, and a transparent background mode.
  HDC dc;
  const Appearance& appearance;
  ImageBinding& images;
  ItemMetrics metrics;
  // The x of the border between captions and values.
  int tabPos = 0;
  // Null in a popup menu.
  Placer* placer = nullptr;
  // The key that last chose an entry of a popup menu.
  int lastMenuChar = 0;
};

// The caller holds the item and the control, and has just called SetItemRect. False when the paint
// changed something that the layout depends on. May call the host; does not throw.
bool PaintItem(VexoItem& item, const PaintContext& context, ItemPaintState state);

}  // namespace vexo
