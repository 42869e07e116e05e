#include "framework/ole/ControlPersistence.h"

#include "framework/ole/ControlCore.h"

namespace vexo {
namespace {

constexpr wchar_t kStreamName[] = L"Contents";
constexpr VARTYPE kByteArray = VT_ARRAY | VT_UI1;

std::vector<uint8_t> BytesOf(const Variant& value) {
  if (value.vt != kByteArray || !value.parray || value.parray->cDims != 1 || !value.parray->pvData) return {};
  const auto* first = static_cast<const uint8_t*>(value.parray->pvData);
  return {first, first + value.parray->rgsabound[0].cElements};
}

Variant ByteArrayOf(std::span<const uint8_t> bytes) {
  Variant value;
  value.parray = SafeArrayCreateVector(VT_UI1, 0, bytes.size());
  if (!value.parray) throw Error(errOutOfMemory);
  value.vt = kByteArray;
  std::ranges::copy(bytes, static_cast<uint8_t*>(value.parray->pvData));
  return value;
}

bool ReadExactly(IStream& stream, void* buffer, ULONG size) {
  ULONG read = 0;
  return SUCCEEDED(stream.Read(buffer, size, &read)) && read == size;
}

// Read piece by piece, so that a false length claims no more memory than the stream can fill.
std::optional<std::vector<uint8_t>> ReadCounted(IStream& stream) {
  constexpr size_t kPiece = 1 << 16;
  uint32_t length;
  if (!ReadExactly(stream, &length, sizeof length)) return std::nullopt;
  std::vector<uint8_t> bytes;
  while (bytes.size() < length) {
    const size_t done = bytes.size();
    bytes.resize(done + std::min(kPiece, length - done));
    if (!ReadExactly(stream, &bytes[done], bytes.size() - done)) return std::nullopt;
  }
  return bytes;
}

HRESULT WriteExactly(IStream& stream, const void* buffer, ULONG size) {
  ULONG written = 0;
  const HRESULT result = size > 0 ? stream.Write(buffer, size, &written) : S_OK;
  return FAILED(result) || written == size ? result : STG_E_MEDIUMFULL;
}

HRESULT WriteCounted(IStream& stream, std::span<const uint8_t> bytes) {
  const uint32_t length = bytes.size();
  const HRESULT result = WriteExactly(stream, &length, sizeof length);
  return FAILED(result) ? result : WriteExactly(stream, bytes.data(), length);
}

}  // namespace

void* ControlPersistence::FindInterface(REFIID iid) {
  // IPersistStreamInit begins with the methods of IPersistStream.
  return Facet::FindInterface(iid == IID_IPersist || iid == IID_IPersistStream ? IID_IPersistStreamInit
                                                                               : iid);
}

void ControlPersistence::EnsureInitialised() {
  if (!std::exchange(mInitialised, true)) mCore.Notify(&UserControlEvents::UserControl_InitProperties);
}

void ControlPersistence::Restore(State state) {
  mInitialised = true;
  mCore.Notify(&UserControlEvents::UserControl_ReadProperties, state);
  mStored = std::move(state);
  mCore.View.Invalidate();
}

ControlPersistence::State ControlPersistence::Current() {
  EnsureInitialised();
  return mCore.Control.UserControl_WriteProperties();
}

ControlPersistence::State ControlPersistence::Peek() {
  const auto muted = mCore.View.Mute();
  return Current();
}

HRESULT ControlPersistence::Store(bool clearDirty, const std::function<HRESULT(const State&)>& write) {
  State state = Current();
  const HRESULT result = write(state);
  if (SUCCEEDED(result) && clearDirty) mStored = std::move(state);
  return result;
}

STDMETHODIMP ControlPersistence::GetClassID(CLSID* clsid) { return Answer(clsid, mCore.Class.Clsid); }

STDMETHODIMP ControlPersistence::InitNew() {
  EnsureInitialised();
  return S_OK;
}

// Most changes come with no notice, so the state itself is compared.
STDMETHODIMP ControlPersistence::IsDirty() {
  const auto held = mCore.Hold();
  bool same = false;
  if (mStored) {
    Quietly([&] {
      const State current = Peek();
      same = mStored == current;
    });
  }
  if (!same) MarkDirty();
  return same ? S_FALSE : S_OK;
}

STDMETHODIMP ControlPersistence::Load(IPropertyBag* bag, IErrorLog* log) {
  if (!bag) return E_POINTER;
  return mCore.Do([&] {
    Variant value;
    if (mCore.Class.StateProperty && FAILED(bag->Read(mCore.Class.StateProperty, &value, log)))
      value.Detach();
    Restore(BytesOf(value));
  });
}

STDMETHODIMP ControlPersistence::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
  if (!bag) return E_POINTER;
  return mCore.Do([&] {
    return Store(clearDirty, [&](const State& state) {
      Variant value = ByteArrayOf(state);
      return mCore.Class.StateProperty ? bag->Write(mCore.Class.StateProperty, &value) : S_OK;
    });
  });
}

STDMETHODIMP ControlPersistence::Load(IStream* stream) {
  if (!stream) return E_POINTER;
  return mCore.Do([&] {
    auto state = ReadCounted(*stream);
    if (state) Restore(std::move(*state));
    return state ? S_OK : STG_E_READFAULT;
  });
}

STDMETHODIMP ControlPersistence::Save(IStream* stream, BOOL clearDirty) {
  if (!stream) return E_POINTER;
  return mCore.Do(
      [&] { return Store(clearDirty, [&](const State& state) { return WriteCounted(*stream, state); }); });
}

STDMETHODIMP ControlPersistence::GetSizeMax(ULARGE_INTEGER* size) {
  if (!size) return E_POINTER;
  return mCore.Do([&] { size->QuadPart = sizeof(uint32_t) + Peek().size(); });
}

STDMETHODIMP ControlPersistence::Load(IStorage* storage) {
  if (!storage) return E_POINTER;
  ComPtr<IStream> stream;
  const HRESULT result =
      storage->OpenStream(kStreamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream);
  return FAILED(result) ? result : Load(stream.Get());
}

STDMETHODIMP ControlPersistence::Save(IStorage* storage, BOOL sameAsLoad) {
  if (!storage) return E_POINTER;
  ComPtr<IStream> stream;
  const HRESULT result =
      storage->CreateStream(kStreamName, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &stream);
  return FAILED(result) ? result : Save(stream.Get(), sameAsLoad);
}

}  // namespace vexo
