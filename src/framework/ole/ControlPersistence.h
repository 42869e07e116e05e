// Starting, loading and saving a control. A property bag holds its state as one byte array; a stream
// or a storage holds the same bytes behind their length.
#pragma once

#include "framework/ole/Facet.h"

namespace vexo {

class ControlPersistence final : public Facet<IPersistPropertyBag, IPersistStreamInit, IPersistStorage> {
 public:
  using Facet::Facet;
  void* FindInterface(REFIID iid);

  bool IsInitialised() const { return mInitialised; }
  void EnsureInitialised();
  void MarkDirty() { mStored.reset(); }

  STDMETHODIMP GetClassID(CLSID* clsid) override;
  STDMETHODIMP InitNew() override;
  STDMETHODIMP IsDirty() override;

  STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
  STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL) override;

  STDMETHODIMP Load(IStream* stream) override;
  STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
  STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;

  STDMETHODIMP InitNew(IStorage*) override { return InitNew(); }
  STDMETHODIMP Load(IStorage* storage) override;
  STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
  STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
  STDMETHODIMP HandsOffStorage() override { return S_OK; }

 private:
  using State = std::vector<uint8_t>;

  void Restore(State state);
  State Current();
  // For a look that is no save, and so is followed by no paint.
  State Peek();
  HRESULT Store(bool clearDirty, const std::function<HRESULT(const State&)>& write);

  bool mInitialised = false;
  // What the container holds, for as long as the control is not known to differ from it.
  std::optional<State> mStored;
};

}  // namespace vexo
