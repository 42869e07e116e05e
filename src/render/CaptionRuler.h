// Measures text in the control's font, and counts the paints at which captions are due to be measured again.
#pragma once

#include "items/ItemOwner.h"
#include "render/Appearance.h"

namespace vexo {

class CaptionRuler : Pinned {
 public:
  explicit CaptionRuler(const Appearance& appearance) : mAppearance(appearance) {}

  int GetLineHeight();
  int MeasureCaption(std::wstring_view text, TextFlags style);
  // While the result lives, measurements share one device context instead of making one each.
  [[nodiscard]] std::shared_ptr<void> MeasureTogether();

  void MarkMeasureDirty() { mMeasureDirty = true; }
  void MarkFontDirty();
  // Starts a pass when one is due.
  void MeasureItemCaptions();
  MeasurePasses Passes() const { return mPasses; }

 private:
  struct Surface;
  using SharedSurface = std::shared_ptr<std::unique_ptr<Surface>>;

  SharedSurface Share();
  int Measure(const std::function<int(HDC)>& measure);

  const Appearance& mAppearance;
  SharedSurface::weak_type mSurface;
  int mLineHeight = 0;  // 0 until measured
  bool mMeasureDirty = false;
  bool mFontDirty = false;
  MeasurePasses mPasses;
};

}  // namespace vexo
