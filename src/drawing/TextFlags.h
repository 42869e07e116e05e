// How a text is styled and laid out.
#pragma once

namespace vexo {

using TextFlags = unsigned;

constexpr TextFlags tfNone = 0;
constexpr TextFlags tfUnderline = 0x1;
constexpr TextFlags tfRight = 0x2;
constexpr TextFlags tfBold = 0x4;
constexpr TextFlags tfCenter = 0x8;
constexpr TextFlags tfFocusRect = 0x10;
constexpr TextFlags tfMultiLine = 0x20;
constexpr TextFlags tfEllipsis = 0x40;
constexpr TextFlags tfEvenWidth = 0x80;
constexpr TextFlags tfDisabled = 0x100;  // embossed
constexpr TextFlags tfRotate90 = 0x200;
constexpr TextFlags tfRotate270 = 0x400;
constexpr TextFlags tfVCenter = 0x800;
constexpr TextFlags tfSmall = 0x1000;
constexpr TextFlags tfNoPrefix = 0x2000;
constexpr TextFlags tfItalic = 0x4000;
constexpr TextFlags tfCutToFit = 0x8000;  // by whole characters, without an ellipsis
constexpr TextFlags tfGrey = 0x10000;     // with tfDisabled: grey instead of embossed
constexpr TextFlags tfPassword = 0x20000;

constexpr TextFlags FlagIf(bool condition, TextFlags flags) { return condition ? flags : tfNone; }
constexpr TextFlags WithFlag(TextFlags flags, TextFlags flag, bool on) {
  return on ? flags | flag : flags & ~flag;
}

}  // namespace vexo
