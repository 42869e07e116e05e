// The way from a property bag to its bytes and back. Numbers lie in them as they do in memory.
#include <bit>

#include "framework/Error.h"
#include "framework/PropertyBag.h"
#include "framework/Text.h"

namespace vexo {
namespace {

static_assert(std::endian::native == std::endian::little);

constexpr uint32_t kSignature = 0x49555856;  // "VXUI"
constexpr uint16_t kLayoutVersion = 1;

// The other kinds are the automation types.
constexpr uint8_t kBytesKind = VT_BLOB;
constexpr uint8_t kListKind = VT_STORAGE;

constexpr int kMaxDecimalScale = 28;

// Where a value of a fixed size lies in its VARIANT. Nothing for any other kind.
struct Place {
  size_t Offset;
  size_t Size;
};

std::optional<Place> PlaceOf(VARTYPE kind) {
  constexpr size_t kValue = offsetof(VARIANT, llVal);
  switch (kind) {
    case VT_EMPTY:
    case VT_NULL:
      return Place{kValue, 0};
    case VT_I1:
    case VT_UI1:
      return Place{kValue, 1};
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return Place{kValue, 2};
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
      return Place{kValue, 4};
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
      return Place{kValue, 8};
    case VT_DECIMAL:
      return Place{sizeof kind, sizeof(DECIMAL) - sizeof kind};
    default:
      return std::nullopt;
  }
}

bool CanStore(const Variant& value) {
  if (value.vt == VT_DECIMAL) return value.decVal.scale <= kMaxDecimalScale;
  return value.IsText() || PlaceOf(value.vt);
}

constexpr auto kChecksumTable = [] {
  constexpr uint32_t kPolynomial = 0xEDB88320;
  std::array<uint32_t, 256> table{};
  for (uint32_t byte = 0; byte < table.size(); ++byte) {
    uint32_t sum = byte;
    for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (sum & 1 ? kPolynomial : 0);
    table[byte] = sum;
  }
  return table;
}();

}  // namespace

uint32_t Checksum(std::span<const uint8_t> bytes) {
  uint32_t sum = ~0u;
  for (const uint8_t byte : bytes) sum = (sum >> 8) ^ kChecksumTable[(sum ^ byte) & 0xFF];
  return ~sum;
}

class PropertyBag::Encoder {
 public:
  explicit Encoder(Bytes& bytes) : mBytes(bytes) {}

  template <class Number>
  void Put(std::type_identity_t<Number> number) {
    Append(&number, sizeof number);
  }

  void PutBag(const PropertyBag& bag) {
    const auto isKept = [](const Entry& entry) {
      const auto* value = std::get_if<Variant>(&entry.Value);
      return !value || CanStore(*value);
    };
    Put<uint16_t>(std::ranges::count_if(bag.mEntries, isKept));
    for (const Entry& entry : bag.mEntries) {
      if (!isKept(entry)) continue;
      Put<uint8_t>(entry.Name.size());
      mBytes.insert(mBytes.end(), entry.Name.begin(), entry.Name.end());
      std::visit([&](const auto& value) { PutValue(value); }, entry.Value);
    }
  }

 private:
  void Append(const void* data, size_t size) {
    const auto* first = static_cast<const uint8_t*>(data);
    mBytes.insert(mBytes.end(), first, first + size);
  }

  void PutValue(const Variant& value) {
    Put<uint8_t>(value.vt);
    if (const auto place = PlaceOf(value.vt)) {
      Append(reinterpret_cast<const uint8_t*>(&value) + place->Offset, place->Size);
    } else {
      const std::wstring_view text = TextOf(value.bstrVal);
      Put<uint32_t>(text.size());
      Append(text.data(), text.size() * sizeof(wchar_t));
    }
  }

  void PutValue(const Bytes& bytes) {
    Put<uint8_t>(kBytesKind);
    Put<uint32_t>(bytes.size());
    Append(bytes.data(), bytes.size());
  }

  void PutValue(const List& list) {
    Put<uint8_t>(kListKind);
    Put<uint32_t>(list.size());
    for (const PropertyBag& bag : list) PutBag(bag);
  }

  Bytes& mBytes;
};

// Throws at the first thing that is wrong. No count is trusted: memory grows only as bytes are taken.
class PropertyBag::Decoder {
 public:
  explicit Decoder(std::span<const uint8_t> bytes) : mRest(bytes) {}

  static void Require(bool condition) {
    if (!condition) throw Error(errInvalidCall);
  }

  bool AtEnd() const { return mRest.empty(); }

  template <class Number>
  Number Take() {
    Number number;
    std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
    return number;
  }

  PropertyBag TakeBag(int depthLeft) {
    Require(depthLeft >= 0);
    PropertyBag bag;
    for (auto count = Take<uint16_t>(); count > 0; --count) {
      const auto name = TakeBytes(Take<uint8_t>());
      bag.mEntries.push_back({{name.begin(), name.end()}, TakeValue(depthLeft)});
    }
    return bag;
  }

 private:
  std::span<const uint8_t> TakeBytes(uint64_t count) {
    Require(count <= mRest.size());
    return std::exchange(mRest, mRest.subspan(count)).first(count);
  }

  decltype(Entry::Value) TakeValue(int depthLeft) {
    const auto kind = Take<uint8_t>();
    if (kind == kListKind) return TakeList(depthLeft);
    if (kind != kBytesKind) return kind == VT_BSTR ? TakeText() : TakeFixed(kind);
    const auto bytes = TakeBytes(Take<uint32_t>());
    return Bytes(bytes.begin(), bytes.end());
  }

  List TakeList(int depthLeft) {
    List list;
    for (auto count = Take<uint32_t>(); count > 0; --count) list.push_back(TakeBag(depthLeft - 1));
    return list;
  }

  Variant TakeText() {
    const auto bytes = TakeBytes(uint64_t{Take<uint32_t>()} * sizeof(wchar_t));
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), bytes.size());
    return text;
  }

  Variant TakeFixed(VARTYPE kind) {
    const auto place = PlaceOf(kind);
    Require(place.has_value());
    Variant value;
    std::ranges::copy(TakeBytes(place->Size), reinterpret_cast<uint8_t*>(&value) + place->Offset);
    value.vt = kind;
    Require(CanStore(value));
    return value;
  }

  std::span<const uint8_t> mRest;
};

PropertyBag::Bytes PropertyBag::Contents() const {
  Bytes bytes;
  Encoder encoder(bytes);
  encoder.Put<uint32_t>(kSignature);
  encoder.Put<uint16_t>(kLayoutVersion);
  encoder.PutBag(*this);
  encoder.Put<uint32_t>(Checksum(bytes));
  return bytes;
}

std::optional<PropertyBag> PropertyBag::FromContents(std::span<const uint8_t> bytes, int maxDepth) {
  if (bytes.size() < sizeof(uint32_t)) return std::nullopt;
  const auto checked = bytes.first(bytes.size() - sizeof(uint32_t));
  if (Decoder(bytes.last(sizeof(uint32_t))).Take<uint32_t>() != Checksum(checked)) return std::nullopt;

  std::optional<PropertyBag> bag;
  Decoder decoder(checked);
  const bool decoded = Quietly([&] {
    Decoder::Require(decoder.Take<uint32_t>() == kSignature && decoder.Take<uint16_t>() == kLayoutVersion);
    bag = decoder.TakeBag(maxDepth);
  });
  if (!decoded || !decoder.AtEnd()) bag.reset();
  return bag;
}

}  // namespace vexo
