#include "input/ContainerControls.h"

#include "framework/Text.h"

namespace vexo {
namespace {

std::wstring NameOf(const LateBound& control) { return UpperCase(control.GetText(L"Name").value_or(L"")); }

std::optional<int> IndexOf(const LateBound& control) {
  const auto index = control.GetInt(L"Index");
  return index >= 0 ? index : std::nullopt;
}

}  // namespace

ControlName ControlName::Parse(std::wstring_view text) {
  const size_t bracket = text.find(L'(');
  if (bracket == text.npos) return {UpperCase(text), std::nullopt};
  return {UpperCase(text.substr(0, bracket)), RoundToEven(Val(text.substr(bracket + 1)))};
}

ControlName ControlName::Of(const LateBound& control) { return {NameOf(control), IndexOf(control)}; }

ContainerControls::ContainerControls(const ControlSite& site) : mControls(site.ContainerControls()) {}

LateBound ContainerControls::Find(const ControlName& name) {
  if (name.Name.empty()) return {};
  for (size_t i = 0; i < mControls.size(); ++i) {
    if (i == mNames.size()) mNames.push_back(NameOf(mControls[i]));
    if (mNames[i] != name.Name) continue;
    if (!name.Index || name.Matches({mNames[i], IndexOf(mControls[i])})) return mControls[i];
  }
  return {};
}

}  // namespace vexo
