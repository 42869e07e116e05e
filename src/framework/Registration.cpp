// A server's entries in the registry. One list says what is written and what is removed again.

#include <comcat.h>

#include "framework/Error.h"
#include "framework/OleControl.h"
#include "framework/Server.h"
#include "framework/Text.h"

namespace vexo::server {
namespace {

struct Value {
  std::wstring SubKey;
  std::wstring Text = {};
  const wchar_t* Name = nullptr;
};

// A key under HKEY_CLASSES_ROOT that belongs to one class, with all that is in it.
struct OwnedKey {
  std::wstring Path;
  std::vector<Value> Values;
};

std::optional<TLIBATTR> LibraryAttributes() {
  ITypeLib* library = ModuleTypeLibrary();
  TLIBATTR* borrowed = nullptr;
  if (!library || FAILED(library->GetLibAttr(&borrowed))) return std::nullopt;
  const TLIBATTR attributes = *borrowed;
  library->ReleaseTLibAttr(borrowed);
  return attributes;
}

// No class is marked safe for scripting or for initialising.
void AddControlValues(std::vector<Value>& values, const ServerClass& served) {
  values.push_back({L"Control"});
  values.push_back({L"MiscStatus", L"0"});
  values.push_back({L"MiscStatus\\1", std::to_wstring(kControlMiscStatus)});
  for (const CATID& category : {CATID_Control, CATID_Programmable, CATID_PersistsToPropertyBag,
                                CATID_PersistsToStreamInit, CATID_PersistsToStorage}) {
    values.push_back({L"Implemented Categories\\" + GuidText(category)});
  }
  if (served.ToolboxBitmap) {
    values.push_back({L"ToolboxBitmap32", ModulePath() + L", " + std::to_wstring(served.ToolboxBitmap)});
  }
}

std::vector<OwnedKey> KeysOf(const ServerClass& served) {
  const std::wstring clsid = GuidText(served.Clsid);
  std::vector<OwnedKey> keys;
  std::vector<Value> values{{L"", served.Description},
                            {L"InprocServer32", ModulePath()},
                            {L"InprocServer32", L"Apartment", L"ThreadingModel"}};
  if (const auto library = LibraryAttributes()) {
    values.push_back({L"TypeLib", GuidText(library->guid)});
    values.push_back(
        {L"Version", std::to_wstring(library->wMajorVerNum) + L"." + std::to_wstring(library->wMinorVerNum)});
  }
  if (served.IsControl) AddControlValues(values, served);
  if (served.ProgId) {
    const std::wstring versioned = std::wstring(served.ProgId) + L".1";
    values.push_back({L"ProgID", versioned});
    values.push_back({L"VersionIndependentProgID", served.ProgId});
    keys.push_back({served.ProgId, {{L"", served.Description}, {L"CLSID", clsid}, {L"CurVer", versioned}}});
    keys.push_back({versioned, {{L"", served.Description}, {L"CLSID", clsid}}});
  }
  keys.push_back({L"CLSID\\" + clsid, std::move(values)});
  return keys;
}

bool Write(const OwnedKey& key) {
  return std::ranges::all_of(key.Values, [&](const Value& value) {
    const std::wstring path = value.SubKey.empty() ? key.Path : key.Path + L"\\" + value.SubKey;
    return RegSetKeyValueW(HKEY_CLASSES_ROOT, path.c_str(), value.Name, REG_SZ, value.Text.c_str(),
                           (value.Text.size() + 1) * sizeof(wchar_t)) == ERROR_SUCCESS;
  });
}

bool Remove(const OwnedKey& key) {
  const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.Path.c_str());
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

HRESULT RegisterAll(std::span<const ServerClass> classes) {
  for (const ServerClass& served : classes) {
    if (!std::ranges::all_of(KeysOf(served), Write)) return SELFREG_E_CLASS;
  }
  ITypeLib* library = ModuleTypeLibrary();
  return library && FAILED(RegisterTypeLib(library, ModulePath().data(), nullptr)) ? SELFREG_E_TYPELIB : S_OK;
}

// A library that is not registered counts as removed.
bool UnregisterLibrary(const TLIBATTR& library) {
  UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, library.syskind);
  BSTR path = nullptr;
  const HRESULT found =
      QueryPathOfRegTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, &path);
  const UniqueBstr owned(path);
  return FAILED(found) || !EqualIgnoringCase(TextOf(path).data(), ModulePath());
}

}  // namespace

HRESULT Register(std::span<const ServerClass> classes) {
  const HRESULT result = ComResult([&] { return RegisterAll(classes); });
  if (FAILED(result)) Unregister(classes);
  return result;
}

HRESULT Unregister(std::span<const ServerClass> classes) {
  return ComResult([&] {
    HRESULT result = S_OK;
    if (const auto library = LibraryAttributes(); library && !UnregisterLibrary(*library))
      result = SELFREG_E_TYPELIB;
    for (const ServerClass& served : classes) {
      for (const OwnedKey& key : KeysOf(served)) {
        if (!Remove(key)) result = SELFREG_E_CLASS;
      }
    }
    return result;
  });
}

}  // namespace vexo::server
