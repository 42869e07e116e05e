#include "framework/Error.h"

#include "framework/Module.h"

namespace vexo {

// Programs that link the framework without being a server keep this one.
[[gnu::weak]] extern const wchar_t kProductName[] = L"Application";

namespace {

constexpr std::pair<int, const wchar_t*> kStandardTexts[] = {
    {errInvalidCall, L"Invalid procedure call or argument"},
    {errOverflow, L"Overflow"},
    {errOutOfMemory, L"Out of memory"},
    {errSubscript, L"Subscript out of range"},
    {errTypeMismatch, L"Type mismatch"},
    {errOutOfStack, L"Out of stack space"},
    {errInternal, L"Internal error"},
    {errNoObject, L"Object variable or With block variable not set"},
    {errInvalidUseOfNull, L"Invalid use of Null"},
    {errInvalidValue, L"Invalid property value"},
    {errReadOnly, L"Property is read-only"},
    {errDuplicateKey, L"This key is already associated with an element of this collection"},
    {errInvalidPicture, L"Invalid picture"},
};

std::wstring ModuleName() {
  const std::wstring path = ModulePath();
  const std::wstring file = path.substr(path.find_last_of(L"\\/") + 1);
  return file.substr(0, file.rfind(L'.'));
}

HRESULT Report(Error error) {
  ComPtr<ICreateErrorInfo> builder;
  ComPtr<IErrorInfo> info;
  if (SUCCEEDED(CreateErrorInfo(&builder)) && SUCCEEDED(builder.As(&info))) {
    builder->SetSource((ModuleName() + L"." + kProductName).data());
    builder->SetDescription(error.Description.data());
    builder->SetHelpFile((std::wstring(kProductName) + L".chm").data());
    builder->SetHelpContext(error.Number);
  }
  SetErrorInfo(0, info.Get());
  return ResultOfError(error.Number);
}

}  // namespace

std::wstring StandardErrorText(int number) {
  for (const auto& [known, text] : kStandardTexts) {
    if (known == number) return text;
  }
  return L"Application-defined or object-defined error";
}

HRESULT ReportCurrentException() noexcept try {
  try {
    throw;
  } catch (const Error& error) {
    return Report(error);
  } catch (const std::bad_alloc&) {
    return Report(Error(errOutOfMemory));
  } catch (...) {
    return Report(Error(errInternal));
  }
} catch (...) {
  return E_OUTOFMEMORY;
}

}  // namespace vexo
