#include "framework/EventSink.h"

#include "framework/Error.h"

namespace vexo {
namespace {

// A source may keep its sinks for a while after they disconnect, so this one only links to its handler.
class PropertySink : public Implements<ComObject, IPropertyNotifySink> {
 public:
  explicit PropertySink(std::weak_ptr<PropertyWatcher::Handler> changed) : mChanged(std::move(changed)) {}

  STDMETHODIMP OnChanged(DISPID property) override {
    if (const auto changed = mChanged.lock()) Quietly([&] { (*changed)(property); });
    return S_OK;
  }
  STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }

 private:
  std::weak_ptr<PropertyWatcher::Handler> mChanged;
};

}  // namespace

Connection::Connection(IUnknown* source, REFIID events, IUnknown* sink) {
  const auto points = Query<IConnectionPointContainer>(source);
  ComPtr<IConnectionPoint> point;
  if (points && SUCCEEDED(points->FindConnectionPoint(events, &point)) && point &&
      SUCCEEDED(point->Advise(sink, &mCookie))) {
    mPoint = point;
  }
}

Connection::~Connection() {
  if (mPoint) mPoint->Unadvise(mCookie);
}

PropertyWatcher::PropertyWatcher(IUnknown* source, Handler changed)
    : mChanged(std::make_shared<Handler>(std::move(changed))),
      mConnection(source, IID_IPropertyNotifySink, Make<PropertySink>(mChanged)->Identity()) {}

}  // namespace vexo
