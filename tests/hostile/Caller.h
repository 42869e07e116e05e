// Calls whatever an object's type information lists, with fitting values and with outrageous ones.
#pragma once

#include "host/Object.h"
#include "tests/hostile/Chance.h"
#include "tests/suite/TestFiles.h"

namespace vexo::hostile {

constexpr wchar_t kProgId[] = L"KytVexoUI.VexoUI";

class Caller {
 public:
  Caller(Chance& chance, const TempFolder& folder) : mChance(chance), mFolder(folder) {}

  // Gives a control images, and items of any type with sub-items.
  void Furnish(const host::Object& control);
  // Sets a property to a value of its type.
  void Adjust(const host::Object& target);
  // Any member with any arguments. False when the call was refused.
  bool Abuse(const host::Object& target);

  // Objects are kept beyond their removal, as targets and as arguments.
  void Keep(const Variant& value);
  void ForgetAll() { mKept.clear(); }
  host::Object AnyKept() { return mKept.empty() ? host::Object() : mChance.Of(mKept); }
  host::Object AnyItem(const host::Object& control);
  std::wstring AnyFile();

 private:
  struct Parameter {
    VARTYPE Type;
    std::vector<int> Constants = {};
  };
  struct Member {
    std::wstring Name;
    DISPID Id;
    WORD Kind;
    std::vector<Parameter> Parameters = {};
  };

  static Parameter Describe(ITypeInfo& owner, const TYPEDESC& type);
  static const std::vector<Member>& MembersOf(const host::Object& target);

  bool Call(const host::Object& target, const Member& member, bool wildly);
  void AddItem(const host::Object& items, int depth = 0);
  Variant Fitting(const Member& member, const Parameter& parameter);
  Variant Wild();
  std::wstring AnyText();

  Chance& mChance;
  const TempFolder& mFolder;
  std::vector<host::Object> mKept;
};

}  // namespace vexo::hostile
