// Points and rectangles in pixels. Right and bottom edges are exclusive; changes give a new value.
#pragma once

#include "framework/Numbers.h"

namespace vexo {

struct Point : POINT {
  constexpr Point() : POINT{} {}
  constexpr Point(int x, int y) : POINT{x, y} {}
  constexpr Point(const POINT& point) : POINT(point) {}

  friend constexpr bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

// A distance for each side of a rectangle.
struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  friend bool operator==(const Margins&, const Margins&) = default;
};

// Holds ints rather than deriving from RECT, whose longs would not mix with them in std::max.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect From(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
  static constexpr Rect At(Point corner, int width, int height) {
    return {corner.x, corner.y, corner.x + width, corner.y + height};
  }
  constexpr RECT Native() const { return {left, top, right, bottom}; }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr Point TopLeft() const { return {left, top}; }
  constexpr Point Middle() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

  constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  // Like Contains, with the right and bottom edges counted as inside.
  constexpr bool Touches(Point p) const { return Grow(1, 1).Contains(p); }

  constexpr Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  constexpr Rect Offset(Point by) const { return Offset(by.x, by.y); }
  constexpr Rect Inset(const Margins& by) const {
    return {left + by.left, top + by.top, right - by.right, bottom - by.bottom};
  }
  constexpr Rect Inset(int dx, int dy) const { return Inset(Margins{dx, dy, dx, dy}); }
  constexpr Rect Inset(int by) const { return Inset(by, by); }
  constexpr Rect Grow(int dx, int dy) const { return {left, top, right + dx, bottom + dy}; }

  // One edge moves inwards.
  constexpr Rect TrimLeft(int by) const { return WithLeft(left + by); }
  constexpr Rect TrimTop(int by) const { return WithTop(top + by); }
  constexpr Rect TrimRight(int by) const { return WithRight(right - by); }
  constexpr Rect TrimBottom(int by) const { return WithBottom(bottom - by); }

  constexpr Rect WithLeft(int x) const { return {x, top, right, bottom}; }
  constexpr Rect WithTop(int y) const { return {left, y, right, bottom}; }
  constexpr Rect WithRight(int x) const { return {left, top, x, bottom}; }
  constexpr Rect WithBottom(int y) const { return {left, top, right, y}; }
  constexpr Rect WithWidth(int width) const { return WithRight(left + width); }
  constexpr Rect WithHeight(int height) const { return WithBottom(top + height); }
  constexpr Rect Rightmost(int width) const { return WithLeft(right - width); }
  constexpr Rect Bottommost(int height) const { return WithTop(bottom - height); }

  // A rectangle of the given size around the middle; half a pixel goes up and to the left.
  constexpr Rect Centered(int width, int height) const {
    return At({(left + right - width) >> 1, (top + bottom - height) >> 1}, width, height);
  }

  // All zero when the two do not meet.
  constexpr Rect Intersect(const Rect& other) const {
    const Rect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                      std::min(bottom, other.bottom)};
    return common.IsEmpty() ? Rect{} : common;
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vexo
