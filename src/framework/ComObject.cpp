#include "framework/ComObject.h"

#include "framework/Error.h"

namespace vexo {
namespace {

// Differs for each loaded module, so that no other server or copy of this one answers to it.
IID OwnObjectId() {
  return {reinterpret_cast<DWORD>(ModuleInstance()),
          0x7c1e,
          0x4b52,
          {0x9d, 0x3a, 0x61, 0xe4, 0x0b, 0x8f, 0x27, 0xc5}};
}

}  // namespace

ComObject::~ComObject() {
  if (mAlive) *mAlive = false;
}

STDMETHODIMP ComObject::QueryInterface(REFIID iid, void** result) {
  if (!result) return E_POINTER;
  *result = iid == IID_IUnknown || iid == OwnObjectId() ? Identity() : FindInterface(iid);
  if (!*result) return E_NOINTERFACE;
  static_cast<IUnknown*>(*result)->AddRef();
  return S_OK;
}

STDMETHODIMP_(ULONG) ComObject::Release() {
  if (mReferences == 1 && !std::exchange(mFinalReleased, true)) Quietly([&] { FinalRelease(); });
  if (mReferences > 1) return --mReferences;
  // The count stays at 1, so that a reference taken by a destructor cannot delete the object again.
  if (mAlive) *mAlive = false;
  delete this;
  return 0;
}

Lifeline ComObject::GetLifeline() {
  if (!mAlive) mAlive = std::make_shared<bool>(true);
  return mAlive;
}

ComPtr<ComObject> ComObject::Behind(IUnknown* object) {
  ComPtr<IUnknown> identity;
  if (!object || FAILED(object->QueryInterface(OwnObjectId(), &identity))) return nullptr;
  return static_cast<ComObject*>(identity.Get());
}

}  // namespace vexo
