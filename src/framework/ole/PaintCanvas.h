// A bitmap to paint a part of a control into before it goes to the screen, with the device context
// that holds it. Kept from one paint to the next, it grows when a part needs more and never shrinks.
#pragma once

#include "framework/Handles.h"

namespace vexo {

class PaintCanvas {
 public:
  // At least that large, or null when the system has no room for it.
  HDC Reserve(int width, int height);

 private:
  struct Held {
    // In this order, so that the bitmap is no longer selected when it goes.
    UniqueBitmap Bitmap;
    UniqueDC DC;
    int Width;
    int Height;
  };

  std::unique_ptr<Held> mHeld;
};

}  // namespace vexo
