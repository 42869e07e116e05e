/*
 * Measures text through a memory device context that holds the control's font, and numbers the
 * passes in which captions are to be measured again. Measure gets its surface from Share, which
 * keeps only a weak reference: the surface lasts one call unless a MeasureTogether result holds it
 * longer.
 */
#include "render/CaptionRuler.h"

#include "drawing/TextDrawing.h"

namespace vexo {
namespace {

constexpr std::wstring_view kSampleLine = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

// Members are destroyed in reverse order, so selected goes before the font and the device context
// that it was made from.
struct CaptionRuler::Surface {
  explicit Surface(const Appearance& appearance) : font(appearance.MakeFont()) {}

  UniqueDC dc{CreateCompatibleDC(nullptr)};
  UniqueFont font;
  Selected selected{dc.get(), font.get()};
};

int CaptionRuler::GetLineHeight() {
  if (mLineHeight == 0) {
    const int height = Measure([](HDC dc) { return modAPI::MeasureText(dc, kSampleLine, tfNone).Height(); });
    mLineHeight = std::max(LimitPixels(height), 1);
  }
  return mLineHeight;
}

int CaptionRuler::MeasureCaption(std::wstring_view text, TextFlags style) {
  return text.empty() ? 0
                      : LimitPixels(Measure([&](HDC dc) { return modAPI::GetTextWidth(dc, text, style); }));
}

std::shared_ptr<void> CaptionRuler::MeasureTogether() { return Share(); }

void CaptionRuler::MarkFontDirty() {
  mFontDirty = true;
  mLineHeight = 0;
  // Empties the shared holder without replacing it, so whoever holds it gets a surface with the
  // new font at the next Measure.
  if (const SharedSurface surface = mSurface.lock()) surface->reset();
}

void CaptionRuler::MeasureItemCaptions() {
  if (mMeasureDirty || mFontDirty) ++mPasses.Last;
  if (mFontDirty) mPasses.LastForced = mPasses.Last;
  mMeasureDirty = mFontDirty = false;
}

CaptionRuler::SharedSurface CaptionRuler::Share() {
  SharedSurface surface = mSurface.lock();
  if (!surface) mSurface = surface = std::make_shared<std::unique_ptr<Surface>>();
  return surface;
}

int CaptionRuler::Measure(const std::function<int(HDC)>& measure) {
  const SharedSurface surface = Share();
  if (!*surface) *surface = std::make_unique<Surface>(mAppearance);
  return measure((*surface)->dc.get());
}

}  // namespace vexo
