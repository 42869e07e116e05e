// A scroll bar that the control draws itself, having no window to put a real one on. It only reports
// what the user asks for: its thumb moves when it is laid out for the new position.
#pragma once

#include "framework/Timer.h"
#include "input/ScrollBarLook.h"

namespace vexo {

// In pixels of content. The page sets the length of the thumb.
struct ScrollRange {
  int Max = 0;
  int LargeChange = 0;
  int Value = 0;
  // A bar of buttons then has no second one.
  bool LastItemIsDraw = false;
};

// Points are in the control's pixels; `button` holds ButtonMask bits.
class ScrollBar : Pinned {
 public:
  // A step or a drag may call the host, so the bar does nothing after it.
  class Listener {
   public:
    virtual void DoChange(int smallSteps, int largeSteps) = 0;
    virtual void ThumbsChange(int value) = 0;
    virtual void LookChanged() = 0;

   protected:
    ~Listener() = default;
  };

  ScrollBar(Listener& listener, bool vertical);

  // Lays the bar out along the far edge of `area`, which includes the room of pager buttons.
  void CalcLayout(int style, bool enabled, const Rect& area, const ScrollRange& range);
  void Hide();
  void Paint(HDC dc) const { DrawScrollBar(dc, mLook); }

  int Max() const { return mRange.Max; }
  // What the bar takes from the side of the item area, and what its pager buttons take from the ends.
  int SizeUsed() const { return mSizeUsed; }
  int DeltaMin() const { return PagerLength(mLook.Parts.FirstArrow); }
  int DeltaMax() const { return PagerLength(mLook.Parts.SecondArrow); }

  // True for any point while the bar is pressed: it keeps the mouse.
  bool PointInObject(Point point) const;

  void MouseDown(short button, Point point);
  void MouseMove(short button, Point point);
  void MouseUp(Point point);
  void MouseLeave();

 private:
  int Along(Point point) const { return mLook.Vertical ? point.y : point.x; }
  int Start(const Rect& part) const { return Along(part.TopLeft()); }
  int End(const Rect& part) const { return Along({part.right, part.bottom}); }
  int Length(const Rect& part) const { return End(part) - Start(part); }
  int PagerLength(const Rect& button) const { return IsPager(mLook.Style) ? Length(button) : 0; }
  Rect Section(int start, int end) const;

  void LayOutArrows(int arrowLength, bool firstShown, bool secondShown);
  void LayOutTrack(int arrowLength);
  ScrollBarPart HitTest(Point point) const;

  void Show(ScrollBarPart hot, ScrollBarPart pushed);
  void Repeat(int firstInterval);
  void Release();
  void DoStep();
  void DragThumb();

  Listener& mListener;
  ScrollBarLook mLook;
  ScrollRange mRange;
  Rect mBarRect;
  int mSizeUsed = 0;

  Point mMouse;
  bool mPressed = false;
  ScrollBarPart mPressedPart = spNone;
  Point mDragStart;
  int mDragStartOffset = 0;
  int mDragOffset = 0;
  bool mStepping = false;
  cTimer mTimer;
};

}  // namespace vexo
