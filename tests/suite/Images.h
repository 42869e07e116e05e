// Pictures to fill an image store with, and a look at what it holds.
#pragma once

#include "tests/suite/Fixture.h"

namespace vexo {

// Colours that a 16-bit list keeps exactly.
constexpr COLORREF kPureRed = RGB(255, 0, 0);
constexpr COLORREF kPureGreen = RGB(0, 255, 0);
constexpr COLORREF kPureBlue = RGB(0, 0, 255);
constexpr COLORREF kPureYellow = RGB(255, 255, 0);
constexpr COLORREF kImageGround = RGB(1, 2, 3);

// Squares of 16 pixels side by side.
Object StripPicture(std::initializer_list<COLORREF> colours);

// The Picture of an entry, drawn on kImageGround.
Screenshot LookOf(const Object& image);

// The keys of a collection, with commas between them.
std::wstring KeyList(const Object& collection);

}  // namespace vexo
