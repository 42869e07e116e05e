/*
 * Lays out a self-drawn scroll bar or a pair of pager buttons, and turns the mouse into steps and
 * thumb positions for the listener. CalcLayout sets the parts that HitTest, the mouse methods and
 * the drag then measure against. A held part steps once and then repeats by timer, while a held
 * thumb reports a new value as it moves. The value itself changes only with the next CalcLayout.
 */
#include "input/ScrollBar.h"

#include "framework/WindowHelpers.h"

namespace vexo {
namespace {

// The wait before the first repeat is longer than the later ones, so that a short click makes a
// single step.
constexpr int kFirstRepeat = 400;
constexpr int kRepeat = 70;
// A bar no wider or longer than this is not shown.
constexpr int kTooSmall = 4;

SIZE ArrowSize() { return {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYVSCROLL)}; }

constexpr bool IsHotTracking(int style) {
  return style == sbFlatTrack3D || style == sbFlatInvert || IsPager(style);
}

}  // namespace

ScrollBar::ScrollBar(Listener& listener, bool vertical)
    : mListener(listener), mTimer([this] {
        // A step's event may run a loop, in which the timer ticks: no step starts inside another.
        if (!mStepping && HitTest(mMouse) == mPressedPart) DoStep();
      }) {
  mLook.Vertical = vertical;
  mTimer.SetInterval(kRepeat);
}

void ScrollBar::CalcLayout(int style, bool enabled, const Rect& area, const ScrollRange& range) {
  if (style == sbNone) return Hide();
  // Read before the style and the parts are overwritten, as DeltaMax depends on both.
  const int oldDeltaMax = DeltaMax();
  mLook.Style = style;
  mLook.Enabled = enabled;
  mLook.Parts = {};
  mRange = range;
  // Max must not be negative, since std::clamp needs its bounds in order.
  mRange.Value = std::clamp(range.Value, 0, range.Max);

  const SIZE arrow = ArrowSize();
  const Rect edge = mLook.Vertical ? area.Rightmost(arrow.cx) : area.Bottommost(arrow.cy);
  mBarRect = IsPager(style) ? area : edge.Intersect(area);
  mSizeUsed = !HasTrack(style) ? 0 : mLook.Vertical ? arrow.cx : arrow.cy;
  if (mBarRect.Width() <= kTooSmall || mBarRect.Height() <= kTooSmall) return;

  const int arrowLength = IsPager(style) ? arrow.cy - 3 : Along({arrow.cx, arrow.cy});
  if (HasTrack(style)) {
    LayOutArrows(arrowLength, true, true);
    LayOutTrack(arrowLength);
  } else if (enabled) {
    // A pager's second button goes when it hides all that is left to scroll to.
    const int remaining = mRange.Max - mRange.Value;
    LayOutArrows(arrowLength, mRange.Value > 0, remaining > 0 && remaining >= oldDeltaMax);
    if (mRange.LastItemIsDraw) mLook.Parts.SecondArrow = {};
  }
}

// mBarRect keeps its old value, but with the parts empty HitTest finds nothing in it. The listener
// is not told.
void ScrollBar::Hide() {
  Release();
  mLook.Parts = {};
  mLook.Hot = mLook.Pushed = spNone;
  mSizeUsed = 0;
}

Rect ScrollBar::Section(int start, int end) const {
  return mLook.Vertical ? mBarRect.WithTop(start).WithBottom(end) : mBarRect.WithLeft(start).WithRight(end);
}

void ScrollBar::LayOutArrows(int arrowLength, bool firstShown, bool secondShown) {
  const int length = Length(mBarRect);
  // Two buttons that do not fit share the length and overlap by one pixel: a length of 21 gives 11
  // and 11, and 20 gives 10 and 11.
  const bool crowded = firstShown && secondShown && length < 2 * arrowLength;
  const int first = crowded ? RoundDown((length + 1) / 2.0) : std::min(arrowLength, length);
  const int second = crowded ? RoundDown(length / 2.0) + 1 : std::min(arrowLength, length);
  if (firstShown) mLook.Parts.FirstArrow = Section(Start(mBarRect), Start(mBarRect) + first);
  if (secondShown) mLook.Parts.SecondArrow = Section(End(mBarRect) - second, End(mBarRect));
}

void ScrollBar::LayOutTrack(int arrowLength) {
  const int start = Start(mBarRect) + arrowLength;
  const int end = End(mBarRect) - arrowLength;
  const int track = end - start;
  if (track <= 0) return;
  mLook.Parts.Track = Section(start, end);
  // The track stays without a thumb when there is nothing to scroll or hardly any room. The test
  // of Max also guards the division further down.
  if (!mLook.Enabled || mRange.Max <= 0 || arrowLength > 2 * track) return;

  const double page = std::max(mRange.LargeChange, 0);
  // The thumb is to the track as the page is to the whole content, but at least half an arrow
  // long. With a track of 100 from 17, Max 300, page 100 and Value 100, the thumb is 25 long and
  // runs from 42 to 67.
  const int thumb = std::max(RoundToEven(track * page / (mRange.Max + page)), RoundDown(arrowLength / 2.0));
  if (thumb >= track) return;
  const int thumbStart =
      start + RoundToEven(static_cast<double>(mRange.Value) * (track - thumb) / mRange.Max);
  mLook.Parts.PageBefore = Section(start, thumbStart);
  mLook.Parts.Thumb = Section(thumbStart, thumbStart + thumb);
  mLook.Parts.PageAfter = Section(thumbStart + thumb, end);
}

bool ScrollBar::PointInObject(Point point) const {
  const auto hits = [&](const Rect& part) { return !part.IsEmpty() && part.Touches(point); };
  return mPressed || hits(mLook.Parts.FirstArrow) || hits(mLook.Parts.SecondArrow) || hits(mLook.Parts.Track);
}

// Goes by the position along the bar, and the first arrow wins where the two overlap. Without a
// thumb the space between the arrows is spNone, so a press there makes no step.
ScrollBarPart ScrollBar::HitTest(Point point) const {
  if (!mBarRect.Touches(point)) return spNone;
  const ScrollBarParts& parts = mLook.Parts;
  const int at = Along(point);
  if (!parts.FirstArrow.IsEmpty() && at <= End(parts.FirstArrow)) return spFirstArrow;
  if (!parts.SecondArrow.IsEmpty() && at >= Start(parts.SecondArrow)) return spSecondArrow;
  if (parts.Thumb.IsEmpty()) return spNone;
  return at < Start(parts.Thumb) ? spPageBefore : at <= End(parts.Thumb) ? spThumb : spPageAfter;
}

void ScrollBar::MouseDown(short button, Point point) {
  mMouse = point;
  if (button != bmLeft) return;
  // Set even when no part was hit: PointInObject then holds the mouse until the release.
  mPressed = true;
  mPressedPart = HitTest(point);
  if (mPressedPart == spThumb) {
    mDragStart = point;
    mDragOffset = mDragStartOffset = Length(mLook.Parts.PageBefore);
    Show(spThumb, spNone);
  } else if (mPressedPart != spNone) {
    // An automatic pager may be repeating already, from the pointer resting on the button.
    Show(mLook.Hot, mPressedPart);
    if (mTimer.IsRunning()) return;
    // The timer starts before the step, because the step may call the host and has to come last.
    Repeat(kFirstRepeat);
    DoStep();
  }
}

void ScrollBar::MouseMove(short button, Point point) {
  mMouse = point;
  const ScrollBarPart part = HitTest(point);
  if (mLook.Style == sbPagerAuto) {
    // Resting on a button scrolls as holding it down does, but only the held one looks pushed, and
    // keeps the mouse.
    mPressed = button & bmLeft;
    mPressedPart = part;
    mPressed ? Show(mLook.Hot, part) : Show(part, spNone);
    if (part == spNone) return mTimer.StopTimer();
    if (mTimer.IsRunning()) return;
    Repeat(kFirstRepeat);
    return DoStep();
  }
  // A move without the left button ends a press whose release was not heard.
  if (!(button & bmLeft)) Release();
  if (!mPressed) return Show(part == spPageBefore || part == spPageAfter ? spNone : part, spNone);
  if (mPressedPart == spThumb) return DragThumb();

  const bool onPressedPart = part == mPressedPart && part != spNone;
  Show(mLook.Hot, onPressedPart ? part : spNone);
  if (!onPressedPart) return mTimer.StopTimer();
  // Back on the pressed part, the repeat resumes without the long first wait.
  if (!mTimer.IsRunning()) Repeat(0);
}

void ScrollBar::MouseUp(Point point) {
  mMouse = point;
  Release();
  // The thumb does not stay hot after a drag, while a button does until the next move.
  Show(mLook.Hot == spThumb ? spNone : mLook.Hot, spNone);
}

void ScrollBar::MouseLeave() {
  Release();
  Show(spNone, spNone);
}

void ScrollBar::Show(ScrollBarPart hot, ScrollBarPart pushed) {
  // Done before the comparison, so that hovering causes no repaint in a style that does not track.
  if (!IsHotTracking(mLook.Style)) hot = spNone;
  if (hot == mLook.Hot && pushed == mLook.Pushed) return;
  mLook.Hot = hot;
  mLook.Pushed = pushed;
  mListener.LookChanged();
}

void ScrollBar::Repeat(int firstInterval) {
  mTimer.SetFirstInterval(firstInterval);
  mTimer.StartTimer();
}

void ScrollBar::Release() {
  mPressed = false;
  mTimer.StopTimer();
}

// Each count is -1, 0 or 1: the first arrow gives (-1, 0) and the page after the thumb (0, 1).
void ScrollBar::DoStep() {
  const ScopedValue stepping(mStepping, true);
  const auto towards = [&](ScrollBarPart back, ScrollBarPart on) {
    return (mPressedPart == on) - (mPressedPart == back);
  };
  mListener.DoChange(towards(spFirstArrow, spSecondArrow), towards(spPageBefore, spPageAfter));
}

void ScrollBar::DragThumb() {
  const int travel = Length(mLook.Parts.Track) - Length(mLook.Parts.Thumb);
  if (travel <= 0) return;
  // Far from the bar the thumb snaps back to where the drag began.
  const SIZE arrow = ArrowSize();
  const bool nearBar = mBarRect.Inset(-2 * arrow.cx, -2 * arrow.cy).Touches(mMouse);
  // Measured from the start of the drag, so rounding does not add up over many moves.
  const int offset = std::clamp(mDragStartOffset + (nearBar ? Along(mMouse - mDragStart) : 0), 0, travel);
  // A move that leaves the offset as it was is not reported.
  if (std::exchange(mDragOffset, offset) == offset) return;
  // With Max 300 and a travel of 75, a drag from offset 25 by 15 pixels reports 160. The full
  // travel gives exactly Max.
  mListener.ThumbsChange(RoundDown(static_cast<double>(mRange.Max) * offset / travel));
}

}  // namespace vexo
