/*
 * Makes font handles by filling a LOGFONTW, changing it where a style is asked for, and passing it
 * to FontOf. The description comes from the system's metrics, from a font object's properties, or
 * from the font now selected in a device context. A description left at zero lets the system
 * choose its default font, which covers a missing object and an unlisted source.
 */
#include "drawing/Fonts.h"

#include "KytVexoUI.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "framework/WindowHelpers.h"

namespace vexo::modAPI {
namespace {

constexpr TextFlags kStyleFlags = tfUnderline | tfBold | tfItalic | tfSmall | tfRotate90 | tfRotate270;

UniqueFont FontOf(const LOGFONTW& description) { return UniqueFont(CreateFontIndirectW(&description)); }

LOGFONTW DescribeSystemFont(int source) {
  // The size without the newest field is accepted by every version of Windows.
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = offsetof(NONCLIENTMETRICSW, lfMessageFont) + sizeof(LOGFONTW);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
  switch (source) {
    case fsUseSystemMenuFont:
      return metrics.lfMenuFont;
    case fsUseSystemStatusFont:
      return metrics.lfStatusFont;
    case fsUseSystemMessageFont:
      return metrics.lfMessageFont;
    default:
      return {};
  }
}

// A property that cannot be read gives `unreadable`, which is zero unless the caller says
// otherwise, so one failing getter does not lose the rest of the font.
template <class T>
T Read(IFont& font, HRESULT (STDMETHODCALLTYPE IFont::*getter)(T*), T unreadable = {}) {
  T value{};
  return SUCCEEDED((font.*getter)(&value)) ? value : unreadable;
}

LOGFONTW Describe(IFont& font) {
  constexpr double kCurrencyUnit = 10000;
  constexpr int kPointsPerInch = 72;
  // The size is fixed-point with four decimals: 82500 is 8.25 points, which rounds to 8. At 96
  // pixels per inch the height becomes -11, and the minus sign asks for character height, not cell
  // height.
  const int points = LimitPixels(RoundToEven(Read(font, &IFont::get_Size).int64 / kCurrencyUnit));

  LOGFONTW description{};
  const UniqueBstr name(Read(font, &IFont::get_Name));
  // The copy stops one short of the array, and the zeroed description supplies the terminator.
  TextOf(name.get()).copy(description.lfFaceName, LF_FACESIZE - 1);
  description.lfHeight = -MulDiv(points, ScreenPixelsPerInch().cy, kPointsPerInch);
  description.lfWeight = Read(font, &IFont::get_Bold, TRUE) ? FW_BOLD : FW_NORMAL;
  description.lfItalic = Read(font, &IFont::get_Italic) != FALSE;
  description.lfUnderline = Read(font, &IFont::get_Underline) != FALSE;
  description.lfStrikeOut = Read(font, &IFont::get_Strikethrough) != FALSE;
  description.lfCharSet = static_cast<BYTE>(Read(font, &IFont::get_Charset));
  return description;
}

}  // namespace

UniqueFont CreateSystemFont(int source, bool bold) {
  LOGFONTW description = DescribeSystemFont(source);
  if (bold) description.lfWeight = FW_BOLD;
  return FontOf(description);
}

UniqueFont CreateFontFromObject(IFont* font, bool forceBold) {
  LOGFONTW description = font ? Describe(*font) : LOGFONTW{};
  if (forceBold) description.lfWeight = FW_BOLD;
  return FontOf(description);
}

UniqueFont CreateDerivedFont(HDC dc, TextFlags flags) {
  if (!(flags & kStyleFlags)) return nullptr;

  LOGFONTW description{};
  GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof description, &description);
  if (flags & tfBold) description.lfWeight = FW_BOLD;
  if (flags & tfUnderline) description.lfUnderline = TRUE;
  if (flags & tfItalic) description.lfItalic = TRUE;
  // The sign survives the scaling, so -11 becomes -9 and still means character height.
  if (flags & tfSmall) description.lfHeight = RoundToEven(description.lfHeight * 0.8);
  if (flags & (tfRotate90 | tfRotate270)) {
    // Only outline fonts can be turned.
    description.lfEscapement = flags & tfRotate270 ? 2700 : 900;
    description.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    if (description.lfCharSet == OEM_CHARSET) description.lfCharSet = ANSI_CHARSET;
  }
  return FontOf(description);
}

}  // namespace vexo::modAPI
