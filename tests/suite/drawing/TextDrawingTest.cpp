/*
 * Tests the measuring and drawing of text by looking at the pixels on a canvas. A string is drawn
 * through DrawText and the picture is compared with a reference, either a plain drawing of the
 * text that should remain or the output of the system's DrawTextW, which also settles how long
 * texts wrap. Other tests count calls to system functions to hold the drawing code to its
 * shortcuts. One canvas serves a whole test, so it has to be cleared between two drawings that are
 * compared.
 */
#include "drawing/TextDrawing.h"

#include <gtest/gtest.h>

#include "KytVexoUI.h"
#include "drawing/Fonts.h"
#include "host/Screenshot.h"
#include "tests/suite/Canvas.h"
#include "tests/suite/ImportCalls.h"

namespace vexo {
namespace {

using namespace modAPI;

constexpr OleColor kRed = RGB(255, 0, 0);

// Where the drawing code finds these system functions.
extern "C" decltype(&DrawTextW) importedDrawTextW asm("__imp__DrawTextW@20");
// The labels name the import slots of a 32-bit build, where the number after the @ is the size of
// the arguments in bytes: 4 for the one handle of GetDC, 20 for the five arguments of DrawTextW.
// ImportCalls takes such a slot as its template argument to count the calls through it.
extern "C" decltype(&GetDC) importedGetDC asm("__imp__GetDC@4");
extern "C" decltype(&GetTextExtentPoint32W) importedGetTextExtentPoint32W asm(
    "__imp__GetTextExtentPoint32W@16");

class TextDrawing : public testing::Test {
 protected:
  int Width(std::wstring_view text) { return MeasureText(mCanvas, text, tfNone).Width(); }

  // Whether the text was shown whole, and what it looked like.
  std::pair<bool, std::vector<std::string>> Drawn(std::wstring_view text, int width, TextFlags flags) {
    // Sketches are compared as a whole, so anything left from the drawing before would count as a
    // difference.
    mCanvas.Clear();
    const bool whole = DrawText(mCanvas, text, {0, 0, width, 16}, kRed, flags);
    // The sketch is 120 wide whatever the width of the box, so letters that spill out of a narrow
    // box show up too.
    return {whole, mCanvas.Sketch({0, 0, 120, 16})};
  }

  Canvas mCanvas{120, 100};
};

// One missing pixel costs a whole letter: at one less than the width of Button, Butto is left and
// the result is false. tfNoPrefix switches the dots off, so together with tfCutToFit the text ends
// in a bare cut.
TEST_F(TextDrawing, ShortensWhatDoesNotFitAndSaysSo) {
  const std::wstring tooLongToCut(100, L'i');
  const struct {
    std::wstring_view text;
    int width;
    TextFlags flags;
    // Drawn with tfNone in the same width to get the expected picture. The ampersand stays in it,
    // because tfNone still turns it into an underline.
    std::wstring_view shown;
    // What DrawText returns, which is not the same as fitting: a hundred letters in 40 pixels are
    // left uncut and still count as whole.
    bool whole;
  } cases[] = {
      {L"Button", Width(L"Button"), tfEllipsis, L"Button", true},
      {L"B&utton", Width(L"Button"), tfEllipsis, L"B&utton", true},
      {L"Button", Width(L"Button"), tfCutToFit, L"Button", true},
      {L"Button", Width(L"Button") - 1, tfCutToFit, L"Butto", false},
      {L"Window frame", Width(L"Wind..."), tfEllipsis, L"Wind...", false},
      {L"Window frame", Width(L"Wind") + 1, tfCutToFit | tfNoPrefix | tfEllipsis, L"Wind", false},
      {L"Wi&ndow frame", Width(L"Wind") + 1, tfCutToFit, L"Wi&nd", false},
      {L"Window frame", 40, tfEllipsis | tfNoPrefix, L"Window frame", true},
      {tooLongToCut, 40, tfCutToFit, tooLongToCut, true},
      {L"abc", 40, tfPassword, L"***", true},
  };
  for (const auto& [text, width, flags, shown, whole] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
    EXPECT_EQ(Drawn(text, width, flags), std::pair(whole, Drawn(shown, width, tfNone).second));
  }
}

TEST_F(TextDrawing, ALineThatFitsIsMeasuredOnceOrNotAtAllWhenItsExtentIsKnown) {
  const Rect box{0, 0, Width(L"Button"), 16};
  const auto known = LineExtentOf(L"Button", GetTextWidth(mCanvas, L"Button", tfNone),
                                  MeasureText(mCanvas, L"Ag", tfNone).Height());
  // Counting starts only after the box and the known extent are prepared, since preparing them
  // measures text as well.
  const ImportCalls<importedDrawTextW> laidOut;
  // Without an extent the line costs one measurement, with the known one none. The box is exactly
  // as wide as the text, so there is nothing to shorten and no reason to measure again for a cut.
  for (const auto& [extent, measures] : {std::pair{std::optional<TextExtent>(), 1}, {known, 0}}) {
    const ImportCalls<importedGetTextExtentPoint32W> measured;
    EXPECT_TRUE(DrawText(mCanvas, L"Button", box, kRed, tfEllipsis | tfCutToFit, kNoColor, extent));
    EXPECT_EQ(measured.Count(), measures);
  }
  EXPECT_EQ(laidOut.Count(), 0);
}

TEST(TextExtents, AreKnownFromAWidthOnlyForLinesThatTheSystemMeasuresByTheirLetters) {
  EXPECT_TRUE(LineExtentOf(L"Plain words", 60, 13));
  // An ampersand becomes an underline, a line break starts a second line and a tab is expanded, so
  // the sum of the letters' widths would not describe these texts.
  for (const wchar_t* text : {L"B&utton", L"Two\nlines", L"Tab\tstop"})
    EXPECT_FALSE(LineExtentOf(text, 60, 13)) << text;
  // As wide as that, it may have wrapped where it was measured.
  EXPECT_FALSE(LineExtentOf(L"Plain words", 5000, 13));
  EXPECT_FALSE(LineExtentOf(L"Plain words", 60, 0));
}

// A line is placed as the system would place it, in every alignment, font and style, and in boxes that it
// fits, fits exactly, misses by a pixel, overflows, or overhangs at the top.
TEST_F(TextDrawing, ALineLooksAsTheSystemsLayoutWouldDrawIt) {
  const UniqueFont fonts[] = {
      nullptr,  // the canvas's own
      UniqueFont(CreateFontW(-17, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0,
                             L"Liberation Serif")),
      CreateSystemFont(fsUseSystemMessageFont, false),
  };
  // Texts whose width or place is easy to get wrong: spaces doubled, trailing and leading, letters
  // that a font may join, an ampersand, Cyrillic, and Hebrew that runs right to left beside Latin.
  const std::wstring_view texts[] = {L"Item 4711",
                                     L"Wg",
                                     L"Two  spaces ",
                                     L" office fit",
                                     L"a&b",
                                     L"\u0416\u0436z",
                                     L"\u05e9\u05dc\u05d5\u05dd abc"};
  const TextFlags styles[] = {tfNone,
                              tfCenter,
                              tfRight,
                              tfCenter | tfRight,
                              tfEllipsis,
                              tfEllipsis | tfCenter,
                              tfEllipsis | tfRight,
                              tfEllipsis | tfNoPrefix | tfCenter,
                              tfEllipsis | tfBold,
                              tfEllipsis | tfItalic | tfUnderline | tfCenter,
                              tfSmall | tfRight,
                              tfDisabled | tfEllipsis,
                              tfDisabled | tfGrey | tfCenter};
  const COLORREF inks[] = {TranslateColor(kRed), TranslateColor(kButtonHighlight),
                           TranslateColor(kButtonShadow)};

  // The system's own layout, as DrawText once asked for every line.
  const auto drawBySystem = [&](std::wstring_view text, const Rect& box, TextFlags flags) {
    // The font is declared before its selection, so the selection ends first and the font is no
    // longer in use when it is deleted.
    const UniqueFont styled = CreateDerivedFont(mCanvas, flags);
    const Selected selected(mCanvas, styled.get());
    // True only for tfEllipsis without tfNoPrefix, the same rule by which the shortening test
    // expects no dots when both are set.
    const bool ellipsis = (flags & (tfEllipsis | tfNoPrefix)) == tfEllipsis;
    const UINT format = DT_SINGLELINE | DT_VCENTER | (flags & tfCenter ? DT_CENTER : 0) |
                        (flags & tfRight ? DT_RIGHT : 0) | (flags & tfNoPrefix ? DT_NOPREFIX : 0) |
                        (ellipsis ? DT_NOCLIP | DT_END_ELLIPSIS : 0);
    const auto write = [&](COLORREF ink, const Rect& place) {
      SetTextColor(mCanvas, ink);
      RECT native = place.Native();
      DrawTextW(mCanvas, text.data(), text.size(), &native, format);
    };
    if (!(flags & tfDisabled)) return write(inks[0], box);
    if (flags & tfGrey) return write(TranslateColor(kGrayText), box);
    // The highlight goes first, a pixel right and down, and the shadow then covers it where they
    // overlap. In the other order the highlight would eat into the letters.
    write(inks[1], box.Offset(1, 1));
    write(inks[2], box);
  };
  // Takes in the whole canvas and not just the box, so text that is clipped too little is noticed
  // as well.
  const auto shot = [&](const std::function<void()>& draw) {
    mCanvas.Clear();
    draw();
    return host::Screenshot(mCanvas, mCanvas.Bounds());
  };

  for (const UniqueFont& font : fonts) {
    const Selected selected(mCanvas, font.get());
    const int lineHeight = MeasureText(mCanvas, L"Ag", tfNone).Height();
    for (const std::wstring_view text : texts) {
      for (const TextFlags flags : styles) {
        // Only the styles that change the widths of the letters are passed on. Alignment and
        // disabling leave the width as it is.
        const int width = MeasureText(mCanvas, text, flags & (tfBold | tfItalic | tfSmall)).Width();
        const bool ellipsis = (flags & (tfEllipsis | tfNoPrefix)) == tfEllipsis;
        // An emboss needs a pixel more.
        const int spare = flags & tfDisabled ? 1 : 0;
        // With a line height of 13 the first box is 17 high and has 7 pixels to spare in width,
        // the second reaches from -5 to 11 and so begins above the canvas, and the third is only
        // 10 high, less than the line. The last two are exactly as wide as the text needs.
        std::vector<Rect> boxes{{4, 3, 4 + width + 7, 3 + lineHeight + 4},
                                {0, -5, width + spare, lineHeight - 2},
                                {2, 2, 2 + width + spare, 2 + lineHeight - 3}};
        // A single letter with dots would be cut further.
        if (!spare && (!ellipsis || text.size() > 3)) boxes.push_back({0, 1, width - 1, 18});
        if (!ellipsis) boxes.push_back({0, 0, width / 2 + 1, lineHeight});
        for (const Rect& box : boxes) {
          SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(text)) << " flags " << flags
                                          << " box " << box.left << "," << box.top << "," << box.right << ","
                                          << box.bottom << " font " << (&font - fonts));
          const auto expected = shot([&] { drawBySystem(text, box, flags); });
          bool whole = false;
          EXPECT_EQ(shot([&] { whole = DrawText(mCanvas, text, box, kRed, flags); }), expected);
          // Text without dots always counts as whole, even when it overflows. With dots, a box one
          // pixel short gives false, and for disabled text the extra pixel of the emboss is taken
          // off before comparing.
          EXPECT_EQ(whole, !ellipsis || width <= box.Width() - spare);
          // The width below is measured with tfNone, so it would be wrong for a font that these
          // styles change.
          if (flags & (tfBold | tfItalic | tfSmall)) continue;
          const auto known = LineExtentOf(text, GetTextWidth(mCanvas, text, tfNone), lineHeight);
          EXPECT_EQ(shot([&] { DrawText(mCanvas, text, box, kRed, flags, kNoColor, known); }), expected);
        }
      }
    }
  }
}

TEST_F(TextDrawing, DisabledTextIsEmbossedOrGrey) {
  // Without tfDisabled, tfGrey has no effect on the colour, so this gives the place of the plain
  // letters to compare the other two drawings with.
  Drawn(L"Text", 100, tfGrey);
  const Rect ink = mCanvas.Extent(kRed);
  ASSERT_FALSE(ink.IsEmpty());

  Drawn(L"Text", 100, tfDisabled);
  EXPECT_EQ(mCanvas.Extent(kButtonShadow), ink);
  EXPECT_EQ(mCanvas.Extent(), ink.Grow(1, 1));

  Drawn(L"Text", 100, tfDisabled | tfGrey);
  EXPECT_EQ(mCanvas.Extent(kGrayText), ink);
  EXPECT_EQ(mCanvas.Extent(), ink);
}

TEST_F(TextDrawing, TextBeyondTheCodePageKeepsItsLetters) {
  // A detour through an 8-bit code page without Cyrillic would turn both letters into question
  // marks and make the two drawings equal.
  EXPECT_NE(Drawn(L"\u0416\u0416", 100, tfNone), Drawn(L"??", 100, tfNone));
}

TEST_F(TextDrawing, TurnedTextRisesFromWhereItsAlignmentPutsIt) {
  const int length = Width(L"Upwards");
  // The box reaches from 10 to 90 and the text runs upwards, so its start is at the bottom. For a
  // length of 40 the top is at 50 when unaligned, at 10 when right-aligned and at 30 when centred.
  for (const auto& [alignment, top] :
       {std::pair{tfNone, 90 - length}, {tfRight, 10}, {tfCenter, 50 - length / 2}}) {
    mCanvas.Clear();
    DrawText(mCanvas, L"Upwards", {20, 10, 34, 90}, kRed, tfRotate90 | tfEllipsis | alignment);
    // The ink does not fill the measured length to the pixel, hence the tolerance.
    EXPECT_NEAR(mCanvas.Extent().top, top, 4) << alignment;
    EXPECT_NEAR(mCanvas.Extent().Height(), length, 4) << alignment;
  }
}

TEST_F(TextDrawing, MeasuresInTheStyleAskedForAndLeavesTheDeviceContextAlone) {
  const HGDIOBJ font = GetCurrentObject(mCanvas, OBJ_FONT);
  SetTextColor(mCanvas, 7);
  EXPECT_GT(MeasureText(mCanvas, L"Some text", tfBold).Width(), Width(L"Some text"));
  EXPECT_LT(MeasureText(mCanvas, L"Some text", tfSmall).Width(), Width(L"Some text"));
  // Odd widths are rounded up to the next even one: 3 gives 4, and 4 stays 4.
  for (const wchar_t* text : {L"i", L"il", L"a", L"W"})
    EXPECT_EQ(MeasureText(mCanvas, text, tfEvenWidth).Width(), (Width(text) + 1) / 2 * 2);
  EXPECT_EQ(GetTextWidth(mCanvas, L"a\nlongest\nb", tfNone), Width(L"longest"));
  // An empty text takes the height of the box, 20 - 3 = 17.
  EXPECT_EQ(GetTextHeight(mCanvas, L"", {0, 3, 10, 20}, tfNone), 17);
  // Bold needs another font and the emboss other colours, so this drawing would leave traces in
  // both if they were not put back.
  Drawn(L"Text", 100, tfBold | tfDisabled);
  EXPECT_EQ(GetCurrentObject(mCanvas, OBJ_FONT), font);
  EXPECT_EQ(GetTextColor(mCanvas), 7u);
}

TEST_F(TextDrawing, ALongTextWrapsAsTheSystemWouldWrapItInOneGo) {
  std::wstring text;
  // Words of one to nine letters, with a forced line break in place of the space after every 97th,
  // so that wrapped and explicit line ends mix.
  for (int word = 0; word < 3000; ++word)
    text += std::wstring(1 + word % 9, L'w') + (word % 97 ? L" " : L"\r\n");
  RECT whole{0, 0, 100, 0};
  DrawTextW(mCanvas, text.c_str(), -1, &whole, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(GetTextHeight(mCanvas, text, {0, 0, 100, 0}, tfNone), whole.bottom);
  // Neither way of measuring may draw anything.
  EXPECT_EQ(mCanvas.Extent(), Rect{});

  DrawTextW(mCanvas, text.c_str(), -1, &whole, DT_WORDBREAK);
  const auto expected = mCanvas.Sketch();
  mCanvas.Clear();
  DrawText(mCanvas, text, Rect::From(whole).WithTop(-1), kRed, tfMultiLine);
  EXPECT_EQ(mCanvas.Sketch(), expected);
}

TEST(Fonts, AFontObjectGivesItsFaceStyleAndWholePoints) {
  wchar_t face[] = L"Tahoma";
  FONTDESC description{sizeof description, face, {}, FW_NORMAL, RUSSIAN_CHARSET, TRUE, FALSE, TRUE};
  // The size is a currency value in ten-thousandths, so this is 8.5 points. The height below is
  // that of 8 points, which at 96 dots per inch is -11.
  description.cySize.int64 = 85000;
  ComPtr<IFont> object;
  ASSERT_HRESULT_SUCCEEDED(OleCreateFontIndirect(&description, IID_IFont, &object));

  LOGFONTW font{};
  // The second argument asks for bold and overrides the normal weight of the description.
  GetObjectW(CreateFontFromObject(object.Get(), true).get(), sizeof font, &font);
  BSTR name = nullptr;
  object->get_Name(&name);
  EXPECT_STREQ(font.lfFaceName, UniqueBstr(name).get());
  EXPECT_EQ(font.lfHeight, -MulDiv(8, GetDeviceCaps(WindowDC(), LOGPIXELSY), 72));
  EXPECT_EQ(std::tuple(font.lfWeight, font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet),
            std::tuple(FW_BOLD, 1, 0, 1, RUSSIAN_CHARSET));

  // Every paint makes one, and the screen gives the same resolution every time, but slowly.
  const ImportCalls<importedGetDC> screenAsked;
  CreateFontFromObject(object.Get(), false);
  EXPECT_EQ(screenAsked.Count(), 0);
}

}  // namespace
}  // namespace vexo
