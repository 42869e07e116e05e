// Menu rows, on the control or in a popup menu: a mark, the caption and the shortcut.

#include "render/painters/Painters.h"

namespace vexo {
namespace {

constexpr int kShortcutMargin = 16;

// The keys stop on disabled rows, which the mouse passes over.
bool IsKeyboardMode(const PaintValues& p) {
  const int keys[] = {p.Context.lastMenuChar, VK_UP, VK_DOWN, VK_RIGHT};
  return p.Type == MenuFullRow ||
         std::ranges::any_of(keys, [](int key) { return key && GetAsyncKeyState(key); });
}

bool IsMirrored(const PaintValues& p) { return p.Alignment == alRightJustify; }

// The row, from `distance` beyond the side where its mark is.
Rect Beyond(const PaintValues& p, int distance) {
  return IsMirrored(p) ? p.Bounds.TrimRight(distance) : p.Bounds.Offset(distance, 0);
}

Rect ImageBox(const PaintValues& p) {
  const Rect inner = p.Content.Inset(1, 0);
  return IsMirrored(p) ? inner.Rightmost(p.ImageWidth) : inner.WithWidth(p.ImageWidth);
}

void PaintMark(const PaintValues& p, bool responds) {
  const int width = p.ImageWidth + 3;
  const Rect box = IsMirrored(p) ? p.Content.Rightmost(width) : p.Content.WithWidth(width);
  if (p.Item.Checked()) {
    if (!p.Hot) modAPI::DrawDitherRect(p.DC, box.TrimTop(1), kButtonHighlight);
    p.DrawSunken(box);
    if (p.Item.HasImage()) {
      p.DrawImage(ImageBox(p));
    } else {
      modAPI::DrawCheckGlyph(p.DC, box, p.Item.Enabled());
    }
  } else if (p.Item.HasImage()) {
    p.DrawImage(ImageBox(p).Offset(IsMirrored(p) ? -1 : 0, 0));
    if (p.Hot && responds) p.DrawRaised(box);
  }
}

OleColor ColumnColor(const PaintValues& p) {
  const bool extended = !p.Hot && p.Item.Visibility() != viVisible;
  return extended && p.BackColor == kMenuColor ? kLightColor : p.BackColor;
}

void PaintTexts(const PaintValues& p, bool keyboardMode) {
  // Embossed text cannot be read on the highlight.
  const bool highlighted = p.Hot && keyboardMode;
  const TextFlags flags = highlighted ? p.Flags & ~tfDisabled : p.Flags;
  const OleColor color = highlighted && !p.Item.Enabled() ? kGrayText : p.ForeColor;

  const std::wstring_view caption = p.Item.Caption();
  const size_t tab = caption.find(L'\t');
  const std::wstring_view name = caption.substr(0, tab);
  const std::wstring_view shortcut = tab == caption.npos ? p.Item.Shortcut() : caption.substr(tab + 1);

  const Rect column = Beyond(p, p.ImageWidth + 6);
  const int indent = LimitPixels(int64_t{p.Item.Indent()} * p.Context.metrics.IndentPixels);
  if (IsMirrored(p)) {
    modAPI::DrawText(p.DC, name, column.TrimRight(indent), color, flags | tfRight);
    modAPI::DrawText(p.DC, shortcut, p.Bounds.TrimLeft(kShortcutMargin), color, flags);
  } else {
    modAPI::DrawText(p.DC, name, column.TrimLeft(indent), color, flags);
    modAPI::DrawText(p.DC, shortcut, p.Bounds.TrimRight(kShortcutMargin), color, flags | tfRight);
  }
}

}  // namespace

void PaintMenuRow(const PaintValues& p) {
  const bool keyboardMode = IsKeyboardMode(p);
  const bool responds = p.Item.Enabled() || keyboardMode;
  // A disabled row stays as it is under the mouse, once it has been drawn without a highlight.
  const bool repaintDue = std::exchange(p.Item.Painted().MenuRowRepaint, keyboardMode);
  if (!responds && !repaintDue) return;

  modAPI::FillRectColor(p.DC, p.Bounds, p.RowColor());
  const bool marked = p.Item.HasImage() || p.Item.Checked();
  if (p.Type == MenuFullRow) {
    modAPI::FillRectColor(p.DC, p.Bounds, ColumnColor(p));
    if (marked) p.DrawImage(ImageBox(p));
  } else {
    PaintMark(p, responds);
    if (responds) modAPI::FillRectColor(p.DC, Beyond(p, marked ? p.ImageWidth + 4 : 0), ColumnColor(p));
  }
  PaintTexts(p, keyboardMode);
}

}  // namespace vexo
