// Where hosts connect to a control's events and to its notices of changed properties.
#pragma once

#include "framework/ole/Facet.h"

namespace vexo {

// Shares the life of its container, but has an identity of its own.
class ConnectionPoint final : public IConnectionPoint, Pinned {
 public:
  struct Sink {
    DWORD Cookie;
    ComPtr<IUnknown> Object;
  };

  // A sink is kept as `called`, the interface whose methods the outgoing one has.
  ConnectionPoint(IConnectionPointContainer& container, REFIID outgoing, REFIID called)
      : mContainer(container), mOutgoing(outgoing), mCalled(called) {}

  // A sink may connect and disconnect others: only those are called that were there and still are.
  void ForEachSink(const std::function<void(IUnknown*)>& call);

  STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
  STDMETHODIMP_(ULONG) AddRef() override { return mContainer.AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return mContainer.Release(); }

  STDMETHODIMP GetConnectionInterface(IID* iid) override { return Answer(iid, mOutgoing); }
  STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override {
    return AnswerObject(container, &mContainer);
  }
  STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
  STDMETHODIMP Unadvise(DWORD cookie) override;
  STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

 private:
  IConnectionPointContainer& mContainer;
  IID mOutgoing;
  IID mCalled;
  std::vector<Sink> mSinks;
  DWORD mLastCookie = 0;
};

class ConnectionPoints final : public Facet<IConnectionPointContainer> {
 public:
  ConnectionPoints(ControlCore& core, ComObject& whole, REFIID events)
      : Facet(core, whole), mEvents(*this, events, IID_IDispatch) {}

  // Calls nest. Events raised while they are frozen are dropped.
  void Freeze(bool freeze) { mFreezes = std::max(mFreezes + (freeze ? 1 : -1), 0); }
  void RaiseEvent(DISPID event, std::span<const VARIANT> arguments);
  void PropertyChanged(DISPID property);

  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
  STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

 private:
  ConnectionPoint mEvents;
  ConnectionPoint mChanges{*this, IID_IPropertyNotifySink, IID_IPropertyNotifySink};
  int mFreezes = 0;
};

}  // namespace vexo
