#include "framework/ole/ConnectionPoints.h"

#include "framework/ExceptionFilter.h"
#include "framework/ListEnumerator.h"
#include "framework/ole/ControlCore.h"

namespace vexo {
namespace {

CONNECTDATA HandSink(const ConnectionPoint::Sink& sink) {
  return {ComPtr(sink.Object).Detach(), sink.Cookie};
}

IConnectionPoint* HandPoint(const ComPtr<IConnectionPoint>& point) { return ComPtr(point).Detach(); }

}  // namespace

void ConnectionPoint::ForEachSink(const std::function<void(IUnknown*)>& call) {
  if (mSinks.empty()) return;
  const ComPtr<IConnectionPoint> held = this;
  for (const Sink& sink : std::vector(mSinks)) {
    if (std::ranges::count(mSinks, sink.Cookie, &Sink::Cookie) > 0) call(sink.Object.Get());
  }
}

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID iid, void** result) {
  if (!result || (iid != IID_IUnknown && iid != IID_IConnectionPoint))
    return Answer(result, nullptr, E_NOINTERFACE);
  AddRef();
  return Answer(result, static_cast<IConnectionPoint*>(this));
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (!sink || !cookie) return E_POINTER;
  *cookie = 0;
  ComPtr<IUnknown> object;
  if (FAILED(sink->QueryInterface(mOutgoing, &object)) && FAILED(sink->QueryInterface(mCalled, &object))) {
    return CONNECT_E_CANNOTCONNECT;
  }
  return ComResult([&] {
    mSinks.push_back({++mLastCookie, object});
    *cookie = mLastCookie;
  });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie) {
  const auto found = std::ranges::find(mSinks, cookie, &Sink::Cookie);
  if (found == mSinks.end()) return CONNECT_E_NOCONNECTION;
  const Sink leaving = std::move(*found);  // released only once the list is whole again
  mSinks.erase(found);
  return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections) {
  using Sinks = ListEnumerator<IEnumConnections, CONNECTDATA, Sink, HandSink>;
  return ComResult([&] { return AnswerObject(connections, Make<Sinks>(mSinks)); });
}

void ConnectionPoints::RaiseEvent(DISPID event, std::span<const VARIANT> arguments) {
  if (mFreezes > 0) return;
  mEvents.ForEachSink([&](IUnknown* sink) {
    const ExceptionFilterBracket bracket;
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPPARAMS parameters{reversed.data(), nullptr, reversed.size(), 0};
    Variant ignored;
    static_cast<IDispatch*>(sink)->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters,
                                          &ignored, nullptr, nullptr);
  });
}

void ConnectionPoints::PropertyChanged(DISPID property) {
  mChanges.ForEachSink([&](IUnknown* sink) { static_cast<IPropertyNotifySink*>(sink)->OnChanged(property); });
}

STDMETHODIMP ConnectionPoints::EnumConnectionPoints(IEnumConnectionPoints** points) {
  using Held = ComPtr<IConnectionPoint>;
  using Points = ListEnumerator<IEnumConnectionPoints, IConnectionPoint*, Held, HandPoint>;
  return ComResult([&] {
    return AnswerObject(points, Make<Points>(std::vector<Held>{&mEvents, &mChanges}));
  });
}

STDMETHODIMP ConnectionPoints::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
  if (iid == IID_IPropertyNotifySink) return AnswerObject(point, &mChanges);
  if (iid == mCore.Class.Events) return AnswerObject(point, &mEvents);
  return Answer(point, nullptr, CONNECT_E_NOCONNECTION);
}

}  // namespace vexo
