// Calls by name or dispatch id on an object of the host. Every call may fail, and may change anything.
#pragma once

#include "framework/Variant.h"

namespace vexo {

class LateBound {
 public:
  // A member's name or its dispatch id.
  struct Member {
    Member(const wchar_t* name) : Name(name) {}
    Member(DISPID id) : Id(id) {}
    Member(int id) : Id(id) {}

    const wchar_t* Name = nullptr;
    DISPID Id = DISPID_UNKNOWN;
  };
  using Arguments = std::vector<Variant>;

  // Why a call failed, in the object's own words where it gave any.
  struct Failure {
    HRESULT Result = S_OK;
    std::wstring Source = {};
    std::wstring Description = {};
    std::wstring HelpFile = {};
    int HelpContext = 0;
  };

  LateBound() = default;
  // Empty when the object is null or has no IDispatch. Every call on an empty one fails.
  explicit LateBound(IUnknown* object);
  static LateBound Create(const wchar_t* progId);

  explicit operator bool() const { return mObject.Get() != nullptr; }
  IDispatch* Dispatch() const { return mObject.Get(); }

  std::optional<Variant> Get(Member member, Arguments arguments = {}) const;
  std::optional<int> GetInt(Member member) const;
  std::optional<double> GetNumber(Member member) const;
  std::optional<bool> GetBool(Member member) const;
  std::optional<std::wstring> GetText(Member member) const;
  LateBound GetChild(Member member, Arguments arguments = {}) const;

  // Assigns an object by reference and anything else by value.
  bool Put(Member member, Variant value) const;
  std::optional<Variant> Call(Member member, Arguments arguments = {}) const;
  std::optional<Variant> Invoke(Member member, WORD kind, Arguments arguments,
                                Failure* failure = nullptr) const;

 private:
  ComPtr<IDispatch> mObject;
};

}  // namespace vexo
