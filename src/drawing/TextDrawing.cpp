#include "drawing/TextDrawing.h"

#include "drawing/Fonts.h"
#include "drawing/Shapes.h"

namespace vexo::modAPI {
namespace {

constexpr Rect kAmpleRoom{0, 0, 10000, 10000};
constexpr std::wstring_view kEllipsis = L"...";
constexpr size_t kLongestCutText = 99;
// The system measures the whole rest of a paragraph for every line that it wraps, so it gets a long
// text in batches.
constexpr size_t kLongText = 4096;
constexpr size_t kWrapBatch = 256;
// The system lays a long line out in pieces.
constexpr size_t kLongestPlainLine = 256;

class StyledFont : Pinned {
 public:
  StyledFont(HDC dc, TextFlags flags) : mFont(CreateDerivedFont(dc, flags)), mSelected(dc, mFont.get()) {}

 private:
  UniqueFont mFont;
  Selected mSelected;
};

int Length(std::wstring_view text) { return static_cast<int>(text.size()); }

// Gives `box` back as the system leaves it.
Rect DrawTextUni(HDC dc, std::wstring_view text, const Rect& box, UINT format) {
  RECT native = box.Native();
  if (!text.empty()) DrawTextW(dc, text.data(), Length(text), &native, format);
  return Rect::From(native);
}

Rect LineExtent(HDC dc, std::wstring_view text) {
  return DrawTextUni(dc, text, kAmpleRoom, DT_CALCRECT | DT_SINGLELINE);
}

Rect WrappedExtent(HDC dc, std::wstring_view text, const Rect& box) {
  return DrawTextUni(dc, text, box, DT_CALCRECT | DT_WORDBREAK);
}

int LineHeight(HDC dc) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return metrics.tmHeight;
}

// How many characters go into `box`. Only a call that draws will tell, so all is clipped away.
size_t WrappedLength(HDC dc, std::wstring_view text, const Rect& box) {
  const SavedDC saved(dc);
  IntersectClipRect(dc, 0, 0, 0, 0);
  std::wstring copy(text);
  RECT native = box.Native();
  DRAWTEXTPARAMS result{};
  result.cbSize = sizeof result;
  DrawTextExW(dc, copy.data(), Length(copy), &native, DT_WORDBREAK, &result);
  return std::min<size_t>(result.uiLengthDrawn, text.size());
}

int WrappedHeight(HDC dc, std::wstring_view text, const Rect& box) {
  int64_t height = 0;
  for (size_t batchSize = text.size() > kLongText ? kWrapBatch : kLongText; text.size() > batchSize;) {
    // The end of a batch may fall within a word, so its last two lines are wrapped again with the next.
    const std::wstring_view batch = text.substr(0, batchSize);
    const int settled = WrappedExtent(dc, batch, box).Height() - 2 * LineHeight(dc);
    const size_t length = settled > 0 ? WrappedLength(dc, batch, box.WithHeight(settled - 1)) : 0;
    if (length == 0) {
      batchSize *= 2;
      continue;
    }
    height += settled;
    text.remove_prefix(length);
  }
  return LimitPixels(height + WrappedExtent(dc, text, box).Height());
}

// The extent of a text on one line, asked of the system once at most.
class LineSize {
 public:
  LineSize(HDC dc, std::wstring_view text, const std::optional<TextExtent>& known)
      : mDC(dc), mText(text), mExtent(known) {}

  std::wstring_view Text() const { return mText; }
  const TextExtent& Get() {
    if (!mExtent) {
      SIZE extent{};
      GetTextExtentPoint32W(mDC, mText.data(), Length(mText), &extent);
      mExtent = {extent.cx, extent.cy};
    }
    return *mExtent;
  }

 private:
  HDC mDC;
  std::wstring_view mText;
  std::optional<TextExtent> mExtent;
};

// Far cheaper than asking for an ellipsis, and true of nearly every text. A box is often made exactly
// as wide as its text, and an exact fit needs no ellipsis.
bool PlainlyFits(LineSize& size, int width) {
  return Length(size.Text()) <= width && size.Get().Width <= width;
}

// Nothing when the text fits `box` as it is.
std::optional<std::wstring> WithEllipsis(HDC dc, LineSize& size, const Rect& box, TextFlags flags) {
  const std::wstring_view text = size.Text();
  const Rect room = box.TrimRight(flags & tfDisabled ? 1 : 0);
  if (PlainlyFits(size, room.Width())) return std::nullopt;

  std::wstring form(text);
  form.append(kEllipsis.size() + 1, L'\0');
  RECT native = room.Native();
  DrawTextW(dc, form.data(), Length(text), &native,
            DT_SINGLELINE | DT_CALCRECT | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  form.resize(form.find(L'\0'));
  if (form == text) return std::nullopt;
  return form;
}

// The longest start of the text that fits; the whole text when none does.
std::wstring CutToFit(HDC dc, std::wstring_view text, int width) {
  int length = Length(text);
  // Without prefixes and line breaks, one call tells where the search is worth starting.
  if (text.find_first_of(L"&\r\n") == text.npos) {
    SIZE extent{};
    int fitting = length;
    GetTextExtentExPointW(dc, text.data(), length, width, &fitting, nullptr, &extent);
    length = std::min(length, fitting + 1);
  }
  for (; length > 0; --length) {
    const std::wstring_view start = text.substr(0, length);
    if (!IS_HIGH_SURROGATE(start.back()) && WrappedExtent(dc, start, kAmpleRoom).Width() <= width)
      return std::wstring(start);
  }
  return std::wstring(text);
}

bool WantsEllipsis(TextFlags flags) {
  return (flags & (tfEllipsis | tfNoPrefix | tfMultiLine)) == tfEllipsis;
}

// Nothing when the text is shown whole. `layout` is where it is drawn, `box` what the caller gave.
std::optional<std::wstring> Shorten(HDC dc, LineSize& size, const Rect& layout, const Rect& box,
                                    TextFlags flags) {
  const auto form = WantsEllipsis(flags) ? WithEllipsis(dc, size, layout, flags) : std::nullopt;
  const std::wstring_view shown = form ? *form : size.Text();

  // The system keeps one character and the dots whether they fit or not.
  const bool isStub = form && shown.size() == kEllipsis.size() + 1 && shown.ends_with(kEllipsis);
  const bool mayCut = (flags & tfCutToFit) && !(flags & tfMultiLine) && shown.size() <= kLongestCutText;
  if (isStub) return CutToFit(dc, shown, box.Width());
  if (mayCut) {
    LineSize formSize(dc, shown, std::nullopt);
    if (WithEllipsis(dc, form ? formSize : size, box, flags)) return CutToFit(dc, shown, box.Width());
  }
  return form;
}

// The system lays a turned text out as if it were level, from the point where it starts to rise.
Rect TurnedLayout(HDC dc, std::wstring_view text, const Rect& box, TextFlags flags) {
  Rect run = box;
  if (flags & (tfRight | tfCenter)) {
    const int length = std::min(LineExtent(dc, text).Width(), box.Height());
    const int top = flags & tfRight ? box.top : RoundToEven(box.top + (box.Height() - length) / 2.0);
    run = box.WithTop(top).WithHeight(length);
  }
  return Rect::At({run.left, run.bottom}, run.Height(), run.Width());
}

// Gives the place of the text within what it drew.
Rect DrawBackBox(HDC dc, std::wstring_view text, const Rect& box, TextFlags flags, OleColor backColor) {
  constexpr int kPadding = 2;
  const int width = LineExtent(dc, text).Width();
  const int left = box.left + (flags & tfCenter ? RoundDown((box.Width() - width) / 2.0) : 0);
  const Rect back{left - kPadding, box.top, std::min(left + width + kPadding, box.right), box.bottom};
  FillRectColor(dc, back, backColor);
  if (flags & tfFocusRect) DrawFocusFrame(dc, back);
  return back.TrimLeft(kPadding);
}

// Lines far below the clip box would be wrapped for nothing.
Rect WithoutHiddenLines(HDC dc, const Rect& layout) {
  return layout.WithBottom(std::min(layout.bottom, ClipBox(dc).bottom + 2 * LineHeight(dc)));
}

UINT FormatOf(TextFlags flags) {
  UINT format = flags & tfRotate90    ? DT_SINGLELINE | DT_BOTTOM
                : flags & tfMultiLine ? DT_WORDBREAK | DT_EDITCONTROL
                                      : DT_SINGLELINE | DT_VCENTER;
  if ((flags & tfCenter) && !(flags & tfRotate90)) format |= DT_CENTER;
  if (flags & tfRight) format |= DT_RIGHT;
  if (flags & tfVCenter) format |= DT_VCENTER;
  if (flags & tfNoPrefix) format |= DT_NOPREFIX;
  if (WantsEllipsis(flags)) format |= DT_NOCLIP;
  return format;
}

// Shown as it is: no control characters, and no access-key marks where they count.
bool IsLiteral(std::wstring_view text, bool prefixes) {
  return std::ranges::none_of(text, [&](wchar_t c) { return c < L' ' || (prefixes && c == L'&'); });
}

// A line that needs none of the system's layout: no access keys, breaks or turn, and a mapping that
// keeps the system from turning the box upside down.
bool IsPlainLine(HDC dc, std::wstring_view text, TextFlags flags) {
  return !(flags & (tfMultiLine | tfRotate90 | tfRotate270)) && text.size() <= kLongestPlainLine &&
         IsLiteral(text, !(flags & tfNoPrefix)) && GetMapMode(dc) == MM_TEXT;
}

// Where the system's layout puts a single line; drawn at once, it gives the same pixels.
void WriteLine(HDC dc, std::wstring_view text, const Rect& place, UINT format, const TextExtent& extent) {
  const int x = format & DT_CENTER  ? (place.left + place.right - extent.Width) / 2
                : format & DT_RIGHT ? place.right - extent.Width
                                    : place.left;
  const int y = place.top + place.Height() / 2 - extent.Height / 2;
  const RECT clip = place.Native();
  ExtTextOutW(dc, x, y, format & DT_NOCLIP ? 0 : ETO_CLIPPED, &clip, text.data(), Length(text), nullptr);
}

void Write(HDC dc, LineSize& size, const Rect& layout, OleColor color, TextFlags flags) {
  const std::wstring_view text = size.Text();
  const UINT format = FormatOf(flags);
  const bool plain = IsPlainLine(dc, text, flags);
  const auto writeIn = [&](OleColor ink, const Rect& place) {
    const COLORREF old = SetTextColor(dc, TranslateColor(ink));
    if (plain) {
      WriteLine(dc, text, place, format, size.Get());
    } else {
      DrawTextUni(dc, text, place, format);
    }
    SetTextColor(dc, old);
  };
  if (!(flags & tfDisabled)) {
    writeIn(color, layout);
  } else if (flags & tfGrey) {
    writeIn(kGrayText, layout);
  } else {
    writeIn(kButtonHighlight, layout.Offset(1, 1));
    writeIn(kButtonShadow, layout);
  }
}

}  // namespace

Rect MeasureText(HDC dc, std::wstring_view text, TextFlags flags) {
  if (text.empty()) return {};
  const StyledFont font(dc, flags & (tfUnderline | tfBold | tfSmall | tfItalic));
  const Rect extent = LineExtent(dc, text);
  return (flags & tfEvenWidth) && IsOdd(extent.right) ? extent.Grow(1, 0) : extent;
}

int GetTextHeight(HDC dc, std::wstring_view text, const Rect& box, TextFlags flags) {
  if (text.empty()) return box.Height();
  const StyledFont font(dc, flags & ~tfSmall);
  return WrappedHeight(dc, text, box);
}

int GetTextWidth(HDC dc, std::wstring_view text, TextFlags flags) {
  if (text.empty()) return 0;
  const StyledFont font(dc, flags & (tfBold | tfItalic));
  // The start of a long paragraph already fills the room; a wider line can only follow a line break.
  int width = 0;
  while (!text.empty()) {
    const size_t end = text.size() > kLongText ? text.find(L'\n', kLongText / 2) : text.npos;
    const std::wstring_view lines = text.substr(0, end);
    width = std::max(width, WrappedExtent(dc, lines.substr(0, 2 * kLongText), kAmpleRoom).Width());
    text.remove_prefix(lines.size());
  }
  return LimitPixels(width);
}

std::optional<TextExtent> LineExtentOf(std::wstring_view text, int width, int lineHeight) {
  // A line far narrower than the room it was measured in cannot have wrapped there.
  const bool unwrapped = width < kAmpleRoom.Width() / 4 && text.size() <= kLongText;
  if (!unwrapped || width <= 0 || lineHeight <= 0 || !IsLiteral(text, true)) return std::nullopt;
  return TextExtent{width, lineHeight};
}

bool DrawText(HDC dc, std::wstring_view text, const Rect& box, OleColor foreColor, TextFlags flags,
              OleColor backColor, const std::optional<TextExtent>& known) {
  if (box.IsEmpty() || text.empty()) return true;
  const std::wstring stars(flags & tfPassword ? text.size() : 0, L'*');
  if (flags & tfPassword) text = stars;
  const StyledFont font(dc, flags);

  Rect layout = box;
  if (backColor != kNoColor || (flags & tfFocusRect)) {
    layout = DrawBackBox(dc, text, box, flags, backColor);
  } else if (flags & tfRotate90) {
    layout = TurnedLayout(dc, text, box, flags);
  } else if (flags & tfMultiLine) {
    layout = text.size() > kLongText ? WithoutHiddenLines(dc, box.TrimTop(1)) : box.TrimTop(1);
  }

  // A turned text has the whole height of its box, wherever its alignment puts it.
  const Rect room = flags & tfRotate90 ? layout.WithWidth(box.Height()) : layout;
  LineSize size(dc, text, flags & tfPassword ? std::nullopt : known);
  const std::optional<std::wstring> shortened = Shorten(dc, size, room, box, flags);
  LineSize shortenedSize(dc, shortened ? std::wstring_view(*shortened) : std::wstring_view(), std::nullopt);
  Write(dc, shortened ? shortenedSize : size, layout, foreColor, flags);
  return !shortened;
}

}  // namespace vexo::modAPI
