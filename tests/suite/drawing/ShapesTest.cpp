/*
 * Draws shapes and glyphs on small canvases and compares the pixels, either as rows of text with a
 * # for each drawn pixel or as the smallest rectangle around one colour. Rectangles leave out
 * their right and bottom edges. The first case needs no canvas and checks how colour values are
 * translated.
 */
#include <gtest/gtest.h>

#include "KytVexoUI.h"
#include "drawing/Glyphs.h"
#include "tests/suite/Canvas.h"

namespace vexo {
namespace {

using namespace modAPI;
using Rows = std::vector<std::string>;

constexpr OleColor kRed = RGB(255, 0, 0);
constexpr int kHuge = LimitPixels(INT_MAX);

TEST(Colors, SystemColoursAreLookedUpAndOtherNegativesAreBlack) {
  EXPECT_EQ(TranslateColor(kHighlight), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(TranslateColor(kNoColor), 0u);
  EXPECT_EQ(TranslateColor(SystemColor(0x200)), 0u);

  const int indices[] = {COLOR_BTNFACE, COLOR_BTNHIGHLIGHT};
  const COLORREF before[] = {GetSysColor(indices[0]), GetSysColor(indices[1])};
  const COLORREF classic[] = {RGB(212, 208, 202), RGB(255, 255, 255)};
  SetSysColors(2, indices, classic);
  // Each channel is the mean of the two system colours, with halves going to the even number: 212
  // and 255 give 233.5 and so 234, 208 and 255 give 231.5 and so 232, 202 and 255 give 228.5 and
  // so 228.
  EXPECT_EQ(TranslateColor(kLightColor), RGB(234, 232, 228));
  // System colours are shared by the whole desktop, so the former ones have to return.
  SetSysColors(2, indices, before);
}

TEST(Shapes, NoColourDrawsNothingExceptInAFrame) {
  Canvas canvas(8, 8);
  FillRectColor(canvas, canvas.Bounds(), kNoColor);
  DrawDitherRect(canvas, canvas.Bounds(), kNoColor);
  DrawLine(canvas, {0, 0}, {5, 0}, kNoColor);
  DrawDropArrow(canvas, canvas.Bounds(), kNoColor);
  // The right and bottom edges lie before the left and top, so there is nothing to fill even with
  // a real colour.
  FillRectColor(canvas, {5, 5, 2, 2}, kRed);
  EXPECT_EQ(canvas.Extent(), Rect{});
  FrameRectColor(canvas, {1, 1, 5, 4}, kNoColor);
  EXPECT_EQ(canvas.Extent(kBlack), (Rect{1, 1, 5, 4}));
}

TEST(Shapes, DottedLinesShareOnePatternHoweverLongTheyAre) {
  Canvas canvas(6, 6);
  DrawLine(canvas, {0, 0}, {0, 5}, kRed, lsDotted);
  DrawLine(canvas, {2, 1}, {2, 4}, kRed, lsDotted);
  DrawLine(canvas, {5, 3}, {5, kHuge}, kRed, lsDotted);
  DrawLine(canvas, {-kHuge, 0}, {kHuge, 0}, kRed, lsDotted);
  // A dot falls where x + y is odd, wherever a line begins: the line at x = 5 starts at y = 3 but
  // has its first dot at 4. That keeps lines that meet in step.
  EXPECT_EQ(canvas.Sketch(), (Rows{".#.#.#", "#.#...", "......", "#.#...", ".....#", "#....."}));
}

TEST(Shapes, DitherStartsAtItsOwnCornerWhateverTheOriginAndClipping) {
  for (const int shift : {0, 1}) {
    Canvas canvas(5, 4);
    SetWindowOrgEx(canvas, shift, 0, nullptr);
    // The rectangle moves along with the origin, so the picture must be the same for both shifts,
    // with the corner pixel drawn.
    DrawDitherRect(canvas, Rect{1, 0, 4, 2}.Offset(shift, 0), kRed);
    DrawDitherRect(canvas, Rect{-kHuge, 3, kHuge, kHuge}.Offset(shift, 0), kRed);
    EXPECT_EQ(canvas.Sketch(), (Rows{".#.#.", "..#..", ".....", "#.#.#"}));
    EXPECT_EQ(canvas.At({1, 0}), COLORREF{kRed});
  }
}

TEST(Shapes, EtchedFrameGivesEachLineItsColourAndBreaksForTheCaption) {
  Canvas canvas(80, 20);
  // The plain numbers 1 to 4 serve as colours that tell the four lines apart.
  DrawEtchedFrame(canvas, canvas.Bounds(), {1, 2, 3, 4}, edLeftRightTopBottom);
  EXPECT_EQ(canvas.Extent(1), (Rect{0, 0, 79, 19}));
  EXPECT_EQ(canvas.Extent(2), (Rect{1, 1, 78, 18}));
  EXPECT_EQ(canvas.Extent(3), (Rect{1, 1, 79, 19}));
  EXPECT_EQ(canvas.Extent(4), (Rect{0, 0, 80, 20}));

  canvas.Clear();
  DrawEtchedFrame(canvas, canvas.Bounds(), kEtchedFrame, edTop, {std::wstring(50, L'x'), alCenter});
  // The caption is too long for the frame, so its gap is limited to 66 of the 80 pixels and 7
  // remain on each side.
  EXPECT_EQ(canvas.Sketch()[1], std::string(7, '#') + std::string(66, '.') + std::string(7, '#'));
}

TEST(Glyphs, ArrowsScaleWithTheirButtonAndVanishInATinyOne) {
  const std::tuple<ArrowDirection, Rect, Point> cases[] = {{adUp, {6, 6, 13, 10}, {9, 6}},
                                                           {adDown, {6, 7, 13, 11}, {9, 10}},
                                                           {adLeft, {7, 4, 11, 11}, {7, 7}},
                                                           {adRight, {8, 4, 12, 11}, {11, 7}}};
  for (const auto& [direction, extent, tip] : cases) {
    Canvas canvas(20, 16);
    // Too small for an arrow. If it drew anything, the extent measured below would grow towards
    // the corner.
    DrawArrowGlyph(canvas, {0, 0, 5, 5}, kRed, direction);
    DrawArrowGlyph(canvas, canvas.Bounds(), kRed, direction);
    EXPECT_EQ(canvas.Extent(), extent) << direction;
    EXPECT_EQ(canvas.At(tip), COLORREF{kRed}) << direction;
    // The pixel beside the tip must be bare, so the arrow ends in a single pixel. The comparison
    // relies on up and down coming before left and right in the enumeration.
    EXPECT_EQ(canvas.At(tip + (direction <= adDown ? Point(1, 0) : Point(0, 1))), Canvas::kPaper)
        << direction;
  }
}

TEST(Glyphs, SmallSignsAreCentred) {
  Canvas canvas(24, 12);
  DrawDropArrow(canvas, canvas.Bounds(), kRed);
  EXPECT_EQ(canvas.Sketch({10, 5, 15, 8}), (Rows{"#####", ".###.", "..#.."}));

  canvas.Clear();
  DrawChevron(canvas, canvas.Bounds(), true, kRed);
  EXPECT_EQ(canvas.Sketch({8, 3, 16, 8}), (Rows{"##..##..", ".##..##.", "..##..##", ".##..##.", "##..##.."}));

  for (const auto& [right, left] : {std::pair{21, 7}, {23, 9}, {22, 7}}) {
    canvas.Clear();
    DrawPlusMinus(canvas, {0, 0, right, 12}, true, pmButtonFlat);
    EXPECT_EQ(canvas.Extent(), Rect::At({left, 2}, 9, 9));
    // The sign takes 5 by 5 pixels, set in by 2 on each side of its box of 9.
    EXPECT_EQ(canvas.Extent(kWindowText), Rect::At({left + 2, 4}, 5, 5));
  }

  DrawButtonGlyph(canvas, canvas.Bounds(), bgBrowse3D, DFCS_PUSHED);
  EXPECT_EQ(canvas.Extent(kButtonShadow), canvas.Bounds());
  EXPECT_EQ(canvas.Extent(kButtonText), (Rect{9, 7, 17, 9}));
}

}  // namespace
}  // namespace vexo
