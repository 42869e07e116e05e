#include "framework/PropertyBag.h"

namespace vexo {
namespace {

// In ten-thousandths of a point. Drawing a single glyph of any larger font takes megabytes.
constexpr LONGLONG kMaxFontSize = 2160 * 10000;

}  // namespace

void PropertyBag::Write(std::wstring_view name, Variant value) {
  mEntries.push_back({std::wstring(name), std::move(value)});
}

void PropertyBag::Write(std::wstring_view name, int value, int byDefault) {
  if (value != byDefault) Write(name, value);
}

void PropertyBag::Write(std::wstring_view name, bool value, bool byDefault) {
  if (value != byDefault) Write(name, value);
}

void PropertyBag::WriteText(std::wstring_view name, std::wstring_view text) {
  if (!text.empty()) Write(name, text);
}

void PropertyBag::WriteBytes(std::wstring_view name, Bytes bytes) {
  if (!bytes.empty()) mEntries.push_back({std::wstring(name), std::move(bytes)});
}

void PropertyBag::WriteList(std::wstring_view name, List list) {
  if (!list.empty()) mEntries.push_back({std::wstring(name), std::move(list)});
}

void PropertyBag::WriteFont(std::wstring_view name, IFont& font) {
  Variant face, size;
  FONTDESC description{};
  face.vt = VT_BSTR;
  size.vt = VT_CY;
  font.get_Name(&face.bstrVal);
  font.get_Size(&size.cyVal);
  font.get_Weight(&description.sWeight);
  font.get_Charset(&description.sCharset);
  font.get_Italic(&description.fItalic);
  font.get_Underline(&description.fUnderline);
  font.get_Strikethrough(&description.fStrikethrough);

  PropertyBag attributes;
  attributes.Write(L"NA", std::move(face));
  attributes.Write(L"SZ", std::move(size));
  attributes.Write(L"WE", description.sWeight, FW_NORMAL);
  attributes.Write(L"CH", description.sCharset, ANSI_CHARSET);
  attributes.Write(L"IA", description.fItalic != FALSE, false);
  attributes.Write(L"UN", description.fUnderline != FALSE, false);
  attributes.Write(L"ST", description.fStrikethrough != FALSE, false);
  WriteList(name, {attributes});
}

template <class Kind>
const Kind* PropertyBag::FindKind(std::wstring_view name) const {
  for (const Entry& entry : mEntries) {
    if (entry.Name == name) return std::get_if<Kind>(&entry.Value);
  }
  return nullptr;
}

const Variant* PropertyBag::Find(std::wstring_view name) const { return FindKind<Variant>(name); }

int PropertyBag::Read(std::wstring_view name, int byDefault) const {
  const Variant* value = Find(name);
  return value ? value->AsInt().value_or(byDefault) : byDefault;
}

bool PropertyBag::Read(std::wstring_view name, bool byDefault) const {
  const Variant* value = Find(name);
  return value ? value->AsBool().value_or(byDefault) : byDefault;
}

std::wstring PropertyBag::ReadText(std::wstring_view name) const {
  const Variant* value = Find(name);
  return value ? value->AsText().value_or(L"") : std::wstring();
}

Variant PropertyBag::ReadValue(std::wstring_view name, std::wstring_view byDefault) const {
  const Variant* value = Find(name);
  return value ? *value : Variant(byDefault);
}

std::span<const uint8_t> PropertyBag::ReadBytes(std::wstring_view name) const {
  const Bytes* bytes = FindKind<Bytes>(name);
  return bytes ? *bytes : std::span<const uint8_t>();
}

std::span<const PropertyBag> PropertyBag::ReadList(std::wstring_view name) const {
  const List* list = FindKind<List>(name);
  return list ? *list : std::span<const PropertyBag>();
}

ComPtr<IFont> PropertyBag::ReadFont(std::wstring_view name) const {
  const auto list = ReadList(name);
  if (list.empty()) return nullptr;
  const PropertyBag& attributes = list.front();
  std::wstring face = attributes.ReadText(L"NA");
  const auto size = attributes.ReadValue(L"SZ").As(VT_CY);
  if (!size) return nullptr;

  FONTDESC description{
      .cbSizeofstruct = sizeof description,
      .lpstrName = face.data(),
      .cySize = {.int64 = std::clamp<LONGLONG>(size->cyVal.int64, 0, kMaxFontSize)},
      .sWeight = static_cast<SHORT>(attributes.Read(L"WE", FW_NORMAL)),
      .sCharset = static_cast<SHORT>(attributes.Read(L"CH", ANSI_CHARSET)),
      .fItalic = attributes.Read(L"IA", false),
      .fUnderline = attributes.Read(L"UN", false),
      .fStrikethrough = attributes.Read(L"ST", false),
  };
  ComPtr<IFont> font;
  OleCreateFontIndirect(&description, IID_IFont, &font);
  return font;
}

}  // namespace vexo
