// Listening to another object through one of its connection points.
#pragma once

#include "framework/ComObject.h"

namespace vexo {

// Keeps a sink connected for as long as it lives.
class Connection : Pinned {
 public:
  // Connects nothing when the source is null or has no such events.
  Connection(IUnknown* source, REFIID events, IUnknown* sink);
  ~Connection();

 private:
  ComPtr<IConnectionPoint> mPoint;
  DWORD mCookie = 0;
};

// Calls a function after each change to a property of an object, for as long as it lives.
class PropertyWatcher : Pinned {
 public:
  // It may destroy the watcher; what it throws is dropped.
  using Handler = std::function<void(DISPID property)>;

  PropertyWatcher(IUnknown* source, Handler changed);

 private:
  std::shared_ptr<Handler> mChanged;
  Connection mConnection;
};

}  // namespace vexo
