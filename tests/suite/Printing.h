// How texts, geometry and screenshots read in a failed expectation. GoogleTest prints std::wstring itself.
#pragma once

#include <gtest/gtest.h>

#include "host/Object.h"
#include "host/Screenshot.h"

namespace vexo {

inline void PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

// An item or an image as its key, or else its caption; a missing object as "Nothing".
std::string Describe(const Variant& value);

inline void PrintTo(const Variant& value, std::ostream* out) { *out << Describe(value); }

namespace host {

inline void PrintTo(const Object& object, std::ostream* out) { *out << Describe(object.Dispatch()); }

inline void PrintTo(const Screenshot& shot, std::ostream* out) {
  *out << "a screenshot of " << shot.Bounds().Width() << " by " << shot.Bounds().Height();
}

}  // namespace host
}  // namespace vexo
