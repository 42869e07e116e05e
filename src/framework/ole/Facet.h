// One side of a control: interfaces that share the control's identity and its life.
#pragma once

#include "framework/OleControl.h"

namespace vexo {

template <class... Interfaces>
class Facet : public Interfaces..., Pinned {
 public:
  Facet(ControlCore& core, ComObject& whole) : mCore(core), mWhole(whole) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
    return mWhole.QueryInterface(iid, result);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return mWhole.AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return mWhole.Release(); }

  // Uncounted; null for an interface of another facet.
  void* FindInterface(REFIID iid) {
    void* found = nullptr;
    ((iid == __uuidof(Interfaces) && (found = static_cast<Interfaces*>(this))) || ...);
    return found;
  }

 protected:
  ~Facet() = default;

  ControlCore& mCore;

 private:
  ComObject& mWhole;
};

// The body of a method that only hands out a value.
template <class Out>
HRESULT Answer(Out* result, std::type_identity_t<Out> value, HRESULT outcome = S_OK) {
  if (!result) return E_POINTER;
  *result = value;
  return outcome;
}

// The same for an interface, which the caller gets counted.
template <class Out>
HRESULT AnswerObject(Out** result, std::type_identity_t<ComPtr<Out>> object) {
  return result ? Answer(result, object.Detach()) : E_POINTER;
}

}  // namespace vexo
