// The control's stored looks, as they are before it is initialised. Enumerations are kept as numbers,
// and lengths in pixels: a template may hold any value.
#pragma once

#include "KytVexoUI.h"
#include "drawing/Colors.h"
#include "drawing/Fonts.h"
#include "framework/Geometry.h"
#include "framework/Variant.h"

namespace vexo {

struct Appearance {
  OleColor BackColor = 0;
  OleColor BorderColor = 0;
  OleColor ForeColor = 0;
  int BackStyle = bkTransparent;
  std::wstring Caption;
  int CaptionAlignment = alLeftJustify;
  int CaptionStyle = csNone;
  int BorderStyle = bsNone;
  int EdgeStyle = edNone;
  int Orientation = 0;
  int ScrollBarStyle = sbNormal;
  int IndentSize = 0;
  Margins InnerSpace;
  Margins OuterSpace;
  bool Enabled = false;
  bool ShowTreeLines = false;
  bool ShowFocusRect = false;
  int PlusMinusStyle = pmNone;
  int FontSource = fsUseControlFont;
  ComPtr<IFont> MyFont;
  bool Sorted = false;
  Variant TabPos;
  // Only carried from template to template.
  bool HSFlag = false;

  bool IsVertical() const { return Orientation == orVertical; }

  // The font that the control writes in.
  UniqueFont MakeFont(bool bold = false) const {
    return FontSource == fsUseControlFont ? modAPI::CreateFontFromObject(MyFont.Get(), bold)
                                          : modAPI::CreateSystemFont(FontSource, bold);
  }
};

}  // namespace vexo
