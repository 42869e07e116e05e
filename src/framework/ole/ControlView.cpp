#include "framework/ole/ControlView.h"

#include "framework/ExceptionFilter.h"
#include "framework/ole/ControlCore.h"
#include "framework/ole/Units.h"

namespace vexo {
namespace {

bool IsDrawnAspect(DWORD aspect) {
  return aspect == DVASPECT_CONTENT || aspect == DVASPECT_OPAQUE || aspect == DVASPECT_TRANSPARENT;
}

bool SameSize(const Rect& a, const Rect& b) { return a.Width() == b.Width() && a.Height() == b.Height(); }

// True for the screen or a bitmap, where one unit is one pixel.
bool DrawsPixels(HDC dc) {
  const DWORD type = GetObjectType(dc);
  if ((type != OBJ_DC && type != OBJ_MEMDC) || GetDeviceCaps(dc, TECHNOLOGY) != DT_RASDISPLAY) return false;
  constexpr int kSample = 1000;
  POINT corners[] = {{0, 0}, {kSample, kSample}};
  return LPtoDP(dc, corners, std::size(corners)) && Point(corners[1]) - corners[0] == Point(kSample, kSample);
}

}  // namespace

void* ControlView::FindInterface(REFIID iid) {
  return Facet::FindInterface(iid == IID_IViewObject || iid == IID_IViewObject2 ? IID_IViewObjectEx : iid);
}

void ControlView::Invalidate() {
  if (mMuted) return;
  if (!mCore.InPlace.IsActive()) return SendViewChange();
  const HWND window = mCore.InPlace.ContainerWindow();
  const Rect area = mCore.InPlace.Area();
  // One call to the window server for a whole run of changes, such as a loop of adds.
  if (mAsked && mAsked->Window == window && mAsked->Area.Intersect(area) == area) return;
  const RECT native = area.Native();
  const auto site = mCore.InPlace.WindowlessSite();
  const bool asked = (site && SUCCEEDED(site->InvalidateRect(&native, TRUE))) ||
                     (window && InvalidateRect(window, &native, TRUE));
  if (asked) mAsked = AskedPaint{window, area};
}

void ControlView::SendViewChange() {
  const ComPtr<IAdviseSink> sink = mSink;
  if (mAdviseFlags & ADVF_ONLYONCE) mSink.Reset();
  if (sink) sink->OnViewChange(DVASPECT_CONTENT, -1);
}

STDMETHODIMP ControlView::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds,
                               const RECTL*, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
  if (!IsDrawnAspect(aspect)) return DV_E_DVASPECT;
  if (!dc || (!bounds && !mCore.InPlace.IsActive())) return E_INVALIDARG;
  return mCore.Do([&] {
    mAsked.reset();
    mCore.Persistence.EnsureInitialised();
    const Rect target = bounds ? Limited(*bounds) : mCore.InPlace.Position();
    const Rect extent = mCore.Control.Site().Extent();
    if (!SameSize(target, extent) || !DrawsPixels(dc)) {
      PaintCanvas canvas;
      return PaintThroughBitmap(dc, extent, target, canvas) ? S_OK : VIEW_E_DRAW;
    }
    mCore.InPlace.NoteDrawnAt(target.TopLeft());
    Paint(dc, target.TopLeft());
    return S_OK;
  });
}

void ControlView::PaintWindow(HDC dc, const Rect& part) {
  mAsked.reset();
  // A huge window, or a small bitmap it is printed into, shows only some of the part.
  RECT shown;
  const Rect painted = GetClipBox(dc, &shown) == ERROR ? part : part.Intersect(Rect::From(shown));
  // Taken for the length of the paint, for a handler may start another, or hide the control.
  PaintCanvas canvas = std::exchange(mCanvas, {});
  PaintThroughBitmap(dc, painted, painted, canvas);
  if (mCore.InPlace.IsShown()) mCanvas = std::move(canvas);
}

void ControlView::Paint(HDC dc, Point corner) {
  const ExceptionFilterBracket bracket;
  UniqueFont font;
  Quietly([&] { font = mCore.Control.UserControl_Font(); });
  const Rect extent = mCore.Control.Site().Extent();
  const SavedDC saved(dc);
  OffsetWindowOrgEx(dc, -corner.x, -corner.y, nullptr);
  IntersectClipRect(dc, 0, 0, extent.right, extent.bottom);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  SetROP2(dc, R2_COPYPEN);
  SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  if (font) SelectObject(dc, font.get());
  mCore.Notify(&UserControlEvents::UserControl_Paint, dc);
}

bool ControlView::PaintThroughBitmap(HDC dc, const Rect& part, const Rect& target, PaintCanvas& canvas) {
  if (part.IsEmpty()) return true;
  // Of the part alone, which may lie far from the control's corner.
  const HDC memory = canvas.Reserve(part.Width(), part.Height());
  if (!memory) return false;
  // Every paint starts from the context as it was made.
  const SavedDC fresh(memory);
  // Painters still draw in the control's pixels, and patterns keep their place on it.
  SetViewportOrgEx(memory, -part.left, -part.top, nullptr);
  SetBrushOrgEx(memory, -part.left, -part.top, nullptr);
  const UniqueBrush background(CreateSolidBrush(AmbientBackColor()));
  const RECT area = part.Native();
  FillRect(memory, &area, background.get());
  IntersectClipRect(memory, part.left, part.top, part.right, part.bottom);
  Paint(memory, {});
  const SavedDC saved(dc);
  SetStretchBltMode(dc, COLORONCOLOR);
  return StretchBlt(dc, target.left, target.top, target.Width(), target.Height(), memory, part.left, part.top,
                    part.Width(), part.Height(), SRCCOPY);
}

COLORREF ControlView::AmbientBackColor() const {
  const auto ambient = mCore.Control.Site().Ambient(DISPID_AMBIENT_BACKCOLOR);
  const bool isColour = ambient && (ambient->vt == VT_I4 || ambient->vt == VT_UI4);
  COLORREF colour;
  if (isColour && SUCCEEDED(OleTranslateColor(ambient->ulVal, nullptr, &colour))) return colour;
  return GetSysColor(COLOR_BTNFACE);
}

STDMETHODIMP ControlView::SetAdvise(DWORD, DWORD flags, IAdviseSink* sink) {
  return mCore.Do([&] {
    mSink = sink;
    mAdviseFlags = flags;
    if (flags & ADVF_PRIMEFIRST) SendViewChange();
  });
}

STDMETHODIMP ControlView::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
  if (aspects) *aspects = DVASPECT_CONTENT;
  if (flags) *flags = mAdviseFlags;
  return sink ? AnswerObject(sink, mSink) : S_OK;
}

STDMETHODIMP ControlView::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* size) {
  return IsDrawnAspect(aspect) ? Answer(size, mCore.Object.Extent()) : DV_E_DVASPECT;
}

STDMETHODIMP ControlView::GetRect(DWORD aspect, RECTL* rect) {
  if (aspect != DVASPECT_CONTENT && aspect != DVASPECT_TRANSPARENT) return DV_E_DVASPECT;
  const SIZEL size = mCore.Object.Extent();
  return Answer(rect, {0, 0, size.cx, size.cy});
}

bool ControlView::HitTest(const Rect& bounds, Point point) {
  bool hit = false;
  if (bounds.Contains(point) && mCore.Persistence.IsInitialised()) {
    Quietly([&] { hit = mCore.Control.UserControl_HitTest(point - bounds.TopLeft()); });
  }
  return hit;
}

STDMETHODIMP ControlView::QueryHitPoint(DWORD, const RECT* bounds, POINT point, LONG, DWORD* hit) {
  if (!bounds || !hit) return E_POINTER;
  return mCore.Do([&] { *hit = HitTest(Limited(*bounds), point) ? HITRESULT_HIT : HITRESULT_OUTSIDE; });
}

STDMETHODIMP ControlView::QueryHitRect(DWORD, const RECT* bounds, const RECT* area, LONG, DWORD* hit) {
  if (!bounds || !area) return E_POINTER;
  return Answer(
      hit, Rect::From(*bounds).Intersect(Rect::From(*area)).IsEmpty() ? HITRESULT_OUTSIDE : HITRESULT_HIT);
}

}  // namespace vexo
