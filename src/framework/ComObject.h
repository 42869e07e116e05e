// The base of every COM object: counting, interface lookup, and weak links to it.
#pragma once

#include "framework/Module.h"

namespace vexo {

// True for as long as an object lives; it may be read after that.
using Lifeline = std::shared_ptr<const bool>;

class ComObject : public IUnknown, Pinned {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
  STDMETHODIMP_(ULONG) AddRef() override { return ++mReferences; }
  STDMETHODIMP_(ULONG) Release() override;

  IUnknown* Identity() { return this; }
  Lifeline GetLifeline();

  // Our own object of class T behind a pointer from outside; null for anything else.
  template <class T>
  static ComPtr<T> Own(IUnknown* object) {
    return dynamic_cast<T*>(Behind(object).Get());
  }

 protected:
  ComObject() = default;
  virtual ~ComObject();

  // Uncounted; null when the object has no such interface.
  virtual void* FindInterface(REFIID) { return nullptr; }

  // Runs once, when the last reference goes and the object is still whole.
  virtual void FinalRelease() {}

 private:
  static ComPtr<ComObject> Behind(IUnknown* object);

  ModuleLock mLock;
  ULONG mReferences = 0;
  bool mFinalReleased = false;
  std::shared_ptr<bool> mAlive;
};

// Adds interfaces to ComObject or to a class derived from it. An interface that others derive from
// (IOleWindow, IPersist) is answered by overriding FindInterface.
template <class Base, class... Interfaces>
class Implements : public Base, public Interfaces... {
 public:
  using Base::Base;

  STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
    return Base::QueryInterface(iid, result);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return Base::AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return Base::Release(); }

 protected:
  void* FindInterface(REFIID iid) override {
    void* found = nullptr;
    ((iid == __uuidof(Interfaces) && (found = static_cast<Interfaces*>(this))) || ...);
    return found ? found : Base::FindInterface(iid);
  }
};

template <class T, class... Arguments>
ComPtr<T> Make(Arguments&&... arguments) {
  return new T(std::forward<Arguments>(arguments)...);
}

// Null when the object is null or lacks the interface.
template <class Interface>
ComPtr<Interface> Query(IUnknown* object) {
  ComPtr<Interface> result;
  if (object && FAILED(object->QueryInterface(__uuidof(Interface), &result))) result.Detach();
  return result;
}

// A member of a COM object that shares its life: holding the member holds the whole.
class InnerObject : Pinned {
 public:
  explicit InnerObject(ComObject& whole) : mWhole(whole) {}

  ULONG AddRef() { return mWhole.AddRef(); }
  ULONG Release() { return mWhole.Release(); }
  Lifeline GetLifeline() { return mWhole.GetLifeline(); }
  ComObject& Whole() const { return mWhole; }

 private:
  ComObject& mWhole;
};

// An uncounted link to a ComObject or an InnerObject, which reads as empty once its target is gone.
template <class T>
class WeakLink {
 public:
  WeakLink() = default;
  WeakLink(T* target) : mTarget(target), mAlive(target ? target->GetLifeline() : nullptr) {}

  // For a look that calls nothing outside the server.
  T* Get() const { return mAlive && *mAlive ? mTarget : nullptr; }
  ComPtr<T> Lock() const { return Get(); }

 private:
  T* mTarget = nullptr;
  Lifeline mAlive;
};

}  // namespace vexo
