// Lines, fills, frames and edges.
#pragma once

#include "drawing/Colors.h"
#include "drawing/TextFlags.h"
#include "framework/Geometry.h"

namespace vexo {

enum LineStyle { lsSolid, lsDotted };

// The two lines of a frame's left and top edges, then the two of its right and bottom edges.
struct FrameColors {
  OleColor OuterTopLeft;
  OleColor InnerTopLeft;
  OleColor InnerBottomRight;
  OleColor OuterBottomRight;
};

constexpr FrameColors kEtchedFrame{kButtonShadow, kButtonHighlight, kButtonShadow, kButtonHighlight};
constexpr FrameColors kButtonFrame{kButtonHighlight, kLightEdge, kButtonShadow, kDarkShadow};

// The text that a frame's top edge is broken for.
struct FrameCaption {
  std::wstring_view Text = {};
  int Alignment = 0;
  TextFlags Flags = tfNone;
};

// The part of a device context where drawing can show. What is drawn piece by piece is cut to it.
Rect ClipBox(HDC dc);

// Joins each point, counted from `origin`, to the next, and leaves out the last.
void DrawPolyline(HDC dc, Point origin, std::initializer_list<Point> points, OleColor color);

namespace modAPI {

// A solid line leaves out its end point; a dotted one includes it.
void DrawLine(HDC dc, Point from, Point to, OleColor color, LineStyle style = lsSolid);
void FillRectColor(HDC dc, const Rect& rect, OleColor color);
// An outline only, whatever brush the container left in `dc`.
void FrameRectColor(HDC dc, const Rect& rect, OleColor color);
void DrawDitherRect(HDC dc, const Rect& rect, OleColor color);
void DrawEdgeRect(HDC dc, const Rect& rect, UINT edge, UINT flags = BF_RECT);
void DrawFocusFrame(HDC dc, const Rect& rect);
void DrawFramePart(HDC dc, const Rect& rect, UINT kind, UINT state);
void BlitBitmap(HDC dc, const Rect& rect, HBITMAP bitmap);
// `edges` is one of EdgeConstants. The caller draws the caption.
void DrawEtchedFrame(HDC dc, const Rect& rect, const FrameColors& colors, int edges,
                     const FrameCaption& caption = {});

}  // namespace modAPI
}  // namespace vexo
