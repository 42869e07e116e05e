// Named values, and the bytes that they are kept as (docs/template-format.md). A value that equals its
// default is not stored, and an absent name reads as its default.
#pragma once

#include <variant>

#include "framework/Variant.h"

namespace vexo {

// What closes the bytes of a bag: the CRC-32 of all before it.
uint32_t Checksum(std::span<const uint8_t> bytes);

class PropertyBag {
 public:
  using Bytes = std::vector<uint8_t>;
  using List = std::vector<PropertyBag>;

  // Nothing unless the bytes are one whole bag, with lists nested no deeper than `maxDepth`.
  static std::optional<PropertyBag> FromContents(std::span<const uint8_t> bytes, int maxDepth);
  // Objects and arrays are left out.
  Bytes Contents() const;

  // A name is short and in ASCII, and is written once.
  void Write(std::wstring_view name, Variant value);
  void Write(std::wstring_view name, int value, int byDefault);
  void Write(std::wstring_view name, bool value, bool byDefault);
  void WriteText(std::wstring_view name, std::wstring_view text);
  void WriteBytes(std::wstring_view name, Bytes bytes);
  void WriteList(std::wstring_view name, List list);
  void WriteFont(std::wstring_view name, IFont& font);

  // Null when absent.
  const Variant* Find(std::wstring_view name) const;
  // A value that does not convert reads as absent.
  int Read(std::wstring_view name, int byDefault) const;
  bool Read(std::wstring_view name, bool byDefault) const;
  std::wstring ReadText(std::wstring_view name) const;
  Variant ReadValue(std::wstring_view name, std::wstring_view byDefault = L"") const;
  std::span<const uint8_t> ReadBytes(std::wstring_view name) const;
  std::span<const PropertyBag> ReadList(std::wstring_view name) const;
  // A new standard font; null when absent.
  ComPtr<IFont> ReadFont(std::wstring_view name) const;

 private:
  class Encoder;
  class Decoder;

  struct Entry {
    std::wstring Name;
    std::variant<Variant, Bytes, List> Value;
  };

  template <class Kind>
  const Kind* FindKind(std::wstring_view name) const;

  std::vector<Entry> mEntries;
};

}  // namespace vexo
