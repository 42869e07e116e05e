// Drawing a control into whatever device context it is given, and asking for that to happen.
#pragma once

#include "framework/ole/Facet.h"
#include "framework/ole/PaintCanvas.h"

namespace vexo {

class ControlView final : public Facet<IViewObjectEx> {
 public:
  using Facet::Facet;
  void* FindInterface(REFIID iid);

  // Asks for a paint of the whole control, unless one that covers it is still to come.
  void Invalidate();
  // While the result lives, no paint is asked for.
  [[nodiscard]] ScopedValue<bool> Mute() { return {mMuted, true}; }
  // The control's window, site, place or visibility changed, and a paint it asked for may never come.
  void ForgetAskedPaint() { mAsked.reset(); }
  // Paints a part of the control's own window in one go.
  void PaintWindow(HDC dc, const Rect& part);
  // The window's canvas is kept only while the control is shown.
  void FreeCanvas() { mCanvas = {}; }
  // Asks the control about a point, given where the control lies.
  bool HitTest(const Rect& bounds, Point point);

  STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds,
                    const RECTL*, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
  STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
  STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
  STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* size) override;
  STDMETHODIMP GetRect(DWORD aspect, RECTL* rect) override;
  STDMETHODIMP QueryHitPoint(DWORD, const RECT* bounds, POINT point, LONG, DWORD* hit) override;
  STDMETHODIMP QueryHitRect(DWORD, const RECT* bounds, const RECT* area, LONG, DWORD* hit) override;
  // Never opaque: the container paints what lies behind the control first.
  STDMETHODIMP GetViewStatus(DWORD* status) override { return Answer(status, 0); }
  STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colours) override {
    return Answer(colours, nullptr, S_FALSE);
  }
  STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetNaturalExtent(DWORD, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO*, SIZEL*) override {
    return E_NOTIMPL;
  }

 private:
  void Paint(HDC dc, Point corner);
  bool PaintThroughBitmap(HDC dc, const Rect& part, const Rect& target, PaintCanvas& canvas);
  COLORREF AmbientBackColor() const;
  void SendViewChange();

  ComPtr<IAdviseSink> mSink;
  DWORD mAdviseFlags = 0;
  bool mMuted = false;
  // Where on which window a paint was asked for and has not come yet.
  struct AskedPaint {
    HWND Window;
    Rect Area;
  };
  std::optional<AskedPaint> mAsked;
  PaintCanvas mCanvas;
};

}  // namespace vexo
