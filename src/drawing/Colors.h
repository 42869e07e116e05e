// OLE colours: RGB from 0 up, system colours from &H80000000, and -1 for none.
#pragma once

#include "framework/Handles.h"

namespace vexo {

using OleColor = int;

constexpr OleColor SystemColor(int index) { return static_cast<OleColor>(0x80000000u + index); }

// Fills and lines draw nothing in it; text and frames draw black.
constexpr OleColor kNoColor = -1;
constexpr OleColor kBlack = 0;
constexpr OleColor kWhite = 0xFFFFFF;
// Our own system colour, halfway between button face and button highlight.
constexpr OleColor kLightColor = SystemColor(0x100);

constexpr OleColor kScrollBarColor = SystemColor(COLOR_SCROLLBAR);
constexpr OleColor kInactiveCaption = SystemColor(COLOR_INACTIVECAPTION);
constexpr OleColor kMenuColor = SystemColor(COLOR_MENU);
constexpr OleColor kWindowColor = SystemColor(COLOR_WINDOW);
constexpr OleColor kMenuText = SystemColor(COLOR_MENUTEXT);
constexpr OleColor kWindowText = SystemColor(COLOR_WINDOWTEXT);
constexpr OleColor kAppWorkspace = SystemColor(COLOR_APPWORKSPACE);
constexpr OleColor kHighlight = SystemColor(COLOR_HIGHLIGHT);
constexpr OleColor kHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
constexpr OleColor kButtonFace = SystemColor(COLOR_BTNFACE);
constexpr OleColor kButtonShadow = SystemColor(COLOR_BTNSHADOW);
constexpr OleColor kGrayText = SystemColor(COLOR_GRAYTEXT);
constexpr OleColor kButtonText = SystemColor(COLOR_BTNTEXT);
constexpr OleColor kButtonHighlight = SystemColor(COLOR_BTNHIGHLIGHT);
constexpr OleColor kDarkShadow = SystemColor(COLOR_3DDKSHADOW);
constexpr OleColor kLightEdge = SystemColor(COLOR_3DLIGHT);
constexpr OleColor kInfoText = SystemColor(COLOR_INFOTEXT);
constexpr OleColor kInfoBack = SystemColor(COLOR_INFOBK);

namespace modAPI {

COLORREF TranslateColor(OleColor color);

}  // namespace modAPI

UniquePen SolidPen(OleColor color);
UniqueBrush SolidBrush(OleColor color);

}  // namespace vexo
