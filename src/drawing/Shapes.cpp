/*
 * Draws lines, fills, frames and edges, mostly with pens and brushes made for a single call.
 * kNoColor draws nothing in lines and fills but black in outlines. DrawEtchedFrame builds its
 * edges from DrawLine, while dotted lines and dithered areas are first cut to ClipBox. A pen or
 * brush is declared before the object that selects it or saves the device context, so that it is
 * destroyed after that object.
 */
#include "drawing/Shapes.h"

#include "KytVexoUI.h"
#include "drawing/TextDrawing.h"

namespace vexo {
namespace {

constexpr DWORD kAndPattern = 0x00A000C9;
constexpr DWORD kOrPattern = 0x00FA0089;

// The dots lie where x + y is odd, so that neighbouring lines share one pattern.
void DrawDottedLine(HDC dc, Point from, Point to, OleColor color) {
  const bool vertical = from.x == to.x;
  const Point step = vertical ? Point(0, 1) : Point(1, 0);
  // A start with an even x + y is passed over: a line from (0, 0) to (6, 0) has its dots at 1, 3
  // and 5.
  const Point first = from.x % 2 == from.y % 2 ? from + step : from;
  const Point last = vertical ? to : Point(to.x, from.y);
  const Rect shown = Rect{first.x, first.y, last.x + 1, last.y + 1}.Intersect(ClipBox(dc));

  // One call for all the dots, each a line of one pixel.
  std::vector<POINT> ends;
  Point dot = shown.TopLeft();
  // The clip box may cut between dots. With the cut at x = 4 and the first dot at 1, the distance
  // of 3 is odd, so drawing resumes at 5 and a partial repaint meets the old dots.
  if (IsOdd(dot.x - first.x + dot.y - first.y)) dot = dot + step;
  for (; shown.Contains(dot); dot = dot + step + step) ends.insert(ends.end(), {dot, dot + step});
  if (ends.empty()) return;

  const std::vector<DWORD> counts(ends.size() / 2, 2);
  const UniquePen pen = SolidPen(color);
  const Selected selected(dc, pen.get());
  PolyPolyline(dc, ends.data(), counts.data(), counts.size());
}

// Where a frame's top edge stops and where it goes on. They cross, and leave the edge whole, for an
// alignment outside the three, which a template may hold.
std::pair<int, int> CaptionGap(HDC dc, const Rect& frame, const FrameCaption& caption) {
  constexpr int kCorner = 9;
  constexpr int kPadding = 2;
  const Rect room = frame.Inset(kCorner, 0);
  // Measured with the font now in `dc`, so the caller must select the caption's font before it
  // draws the frame.
  const int width = modAPI::MeasureText(dc, caption.Text, caption.Flags).Width();
  const auto [left, right] = [&]() -> std::pair<int, int> {
    switch (caption.Alignment) {
      case alLeftJustify:
        return {room.left, room.left + width};
      case alRightJustify:
        return {room.right - width, room.right};
      case alCenter: {
        const int centred = RoundDown((room.left + room.right - width) / 2.0);
        return {centred, centred + width};
      }
      default:
        return {0, 0};
    }
  }();
  // In a frame from 0 to 100, a left caption 20 wide gives 7 to 31, and one wider than the room
  // gives 7 to 93, so the corners stay drawn.
  return {std::max(left, room.left) - kPadding, std::min(right, room.right) + kPadding};
}

}  // namespace

Rect ClipBox(HDC dc) {
  RECT box{};
  // A metafile has no clip box, and no coordinates beyond 16 bits.
  if (GetClipBox(dc, &box) == ERROR) return {SHRT_MIN, SHRT_MIN, SHRT_MAX, SHRT_MAX};
  return Rect::From(box);
}

void DrawPolyline(HDC dc, Point origin, std::initializer_list<Point> points, OleColor color) {
  std::vector<POINT> placed;
  placed.reserve(points.size());
  for (const Point point : points) placed.push_back(origin + point);
  const UniquePen pen = SolidPen(color);
  const Selected selected(dc, pen.get());
  Polyline(dc, placed.data(), placed.size());
}

namespace modAPI {

void DrawLine(HDC dc, Point from, Point to, OleColor color, LineStyle style) {
  if (color == kNoColor) return;
  if (style == lsDotted) {
    DrawDottedLine(dc, from, to, color);
  } else {
    DrawPolyline(dc, {}, {from, to}, color);
  }
}

void FillRectColor(HDC dc, const Rect& rect, OleColor color) {
  if (rect.IsEmpty() || color == kNoColor) return;
  const RECT native = rect.Native();
  // The system owns its brushes, so this handle is not deleted here. When there is none,
  // SolidBrush makes one, and that temporary lives until FillRect has returned.
  const HBRUSH system = color < kLightColor ? GetSysColorBrush(color - SystemColor(0)) : nullptr;
  FillRect(dc, &native, system ? system : SolidBrush(color).get());
}

void FrameRectColor(HDC dc, const Rect& rect, OleColor color) {
  if (rect.IsEmpty()) return;
  const UniquePen pen = SolidPen(color);
  const Selected selected(dc, pen.get());
  const Selected hollow(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

void DrawDitherRect(HDC dc, const Rect& rect, OleColor color) {
  const Rect shown = rect.Intersect(ClipBox(dc));
  if (shown.IsEmpty() || color == kNoColor) return;

  // Each row is one WORD because bitmap rows are word-aligned; only its first 8 bits count.
  static constexpr WORD kChecks[] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  const UniqueBitmap checks(CreateBitmap(8, 8, 1, 1, kChecks));
  const UniqueBrush brush(CreatePatternBrush(checks.get()));
  const SavedDC saved(dc);
  Point corner = rect.TopLeft();
  LPtoDP(dc, &corner, 1);
  // The shift follows the corner's parity in device pixels, so the top left pixel of `rect` is
  // coloured wherever it lies. The corner is that of `rect`, not `shown`, so a partial repaint
  // keeps the same checks. This comes before SelectObject because a new origin applies to the next
  // brush selected.
  SetBrushOrgEx(dc, IsOdd(corner.x + corner.y), 0, nullptr);
  SelectObject(dc, brush.get());

  // The pattern's clear bits take the text colour. The first pass blackens them, the second colours them.
  const auto blit = [&](COLORREF clearBits, COLORREF setBits, DWORD operation) {
    SetTextColor(dc, clearBits);
    SetBkColor(dc, setBits);
    PatBlt(dc, shown.left, shown.top, shown.Width(), shown.Height(), operation);
  };
  // Where bits are set, AND with white and then OR with black leave the pixel as it was, so the
  // background shows between the coloured ones.
  blit(kBlack, kWhite, kAndPattern);
  blit(TranslateColor(color), kBlack, kOrPattern);
}

void DrawEdgeRect(HDC dc, const Rect& rect, UINT edge, UINT flags) {
  RECT native = rect.Native();
  if (!rect.IsEmpty()) DrawEdge(dc, &native, edge, flags);
}

void DrawFocusFrame(HDC dc, const Rect& rect) {
  const RECT native = rect.Native();
  if (!rect.IsEmpty()) DrawFocusRect(dc, &native);
}

void DrawFramePart(HDC dc, const Rect& rect, UINT kind, UINT state) {
  RECT native = rect.Native();
  if (!rect.IsEmpty()) DrawFrameControl(dc, &native, kind, state);
}

void BlitBitmap(HDC dc, const Rect& rect, HBITMAP bitmap) {
  if (!bitmap) return;
  // Declared before `selected`, so that the memory device context still exists when the selection
  // ends.
  const UniqueDC source(CreateCompatibleDC(dc));
  const Selected selected(source.get(), bitmap);
  BitBlt(dc, rect.left, rect.top, rect.Width() + 1, rect.Height() + 1, source.get(), 0, 0, SRCCOPY);
}

void DrawEtchedFrame(HDC dc, const Rect& rect, const FrameColors& colors, int edges,
                     const FrameCaption& caption) {
  // Kept as 0 or 1 because these also serve as pixel counts where edges meet.
  const int left = edges & edLeft ? 1 : 0;
  const int right = edges & edRight ? 1 : 0;
  const int bottom = edges & edBottom ? 1 : 0;
  const auto column = [&](int x, int end, OleColor color) { DrawLine(dc, {x, rect.top}, {x, end}, color); };
  const auto row = [&](int y, int start, int end, OleColor color) {
    DrawLine(dc, {start, y}, {end, y}, color);
  };

  if (right) {
    column(rect.right - 1, rect.bottom, colors.OuterBottomRight);
    column(rect.right - 2, rect.bottom, colors.InnerBottomRight);
  }
  // Drawn after the right edge to take over the corner: the outer line runs the full width, and
  // the inner one stops before the outer right column.
  if (bottom) {
    row(rect.bottom - 1, rect.left, rect.right, colors.OuterBottomRight);
    row(rect.bottom - 2, rect.left, rect.right - right, colors.InnerBottomRight);
  }
  // Each left line stops above the bottom line of its own depth: with rect.bottom at 10, the outer
  // one ends on row 8 and the inner one on row 7.
  if (left) {
    column(rect.left, rect.bottom - bottom, colors.OuterTopLeft);
    column(rect.left + 1, rect.bottom - 2 * bottom, colors.InnerTopLeft);
  }
  if (!(edges & edTop)) return;

  const auto gap = caption.Text.empty() ? std::pair(0, 0) : CaptionGap(dc, rect, caption);
  // An empty caption and a crossed gap both fail this test, which leaves the edge whole.
  const bool broken = gap.first < gap.second;
  const auto topRow = [&](int y, int depth, OleColor color) {
    // The rows stay clear of the columns already drawn. From 0 to 100 with both sides present, the
    // outer row covers 1 to 98 and the inner one 2 to 97.
    const int end = rect.right - depth * right;
    row(y, rect.left + depth * left, broken ? gap.first : end, color);
    if (broken) row(y, gap.second, end, color);
  };
  topRow(rect.top, 1, colors.OuterTopLeft);
  topRow(rect.top + 1, 2, colors.InnerTopLeft);
}

}  // namespace modAPI
}  // namespace vexo
