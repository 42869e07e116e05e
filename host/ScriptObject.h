// An automation object whose members are functions in a table: what a host makes of its own.
#pragma once

#include "framework/Dispatcher.h"

namespace vexo::host {

class ScriptObject : public Dispatcher {
 public:
  using Arguments = std::vector<Variant>;
  using Getter = std::function<Variant()>;
  using Setter = std::function<void(const Variant&)>;
  using Function = std::function<Variant(const Arguments&)>;

  // Any of the functions may throw an Error. A property without a setter is read-only. A member
  // replaces an earlier one of its name.
  void AddProperty(std::wstring name, Getter get, Setter set = {});
  // A property that just keeps what it is given.
  void AddVariable(std::wstring name, Variant value);
  // `id` is for the standard members: DISPID_VALUE, DISPID_NEWENUM.
  void AddFunction(std::wstring name, Function call, DISPID id = DISPID_UNKNOWN);
  void AddMethod(std::wstring name, std::function<void(const Arguments&)> call);

 protected:
  DISPID IdOf(std::wstring_view name) override;
  bool HasMember(DISPID id) const { return Find(id) != nullptr; }

 private:
  struct Member {
    std::wstring Name;
    DISPID Id;
    Function Call;
    Setter Set = {};
  };

  void Add(Member member);
  const Member* Find(DISPID id) const;
  std::optional<Variant> Answer(DISPID id, bool assigns, std::span<VARIANT> arguments) override;

  std::vector<Member> mMembers;
};

}  // namespace vexo::host
