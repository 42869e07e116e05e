// The container's controls at one moment, found by a name such as "Text1", or "Text1(2)" for a member
// of a control array. Nobody keeps one: the container may remove a control at any time.
#pragma once

#include "framework/ControlSite.h"

namespace vexo {

struct ControlName {
  // In upper case.
  std::wstring Name;
  std::optional<int> Index;

  static ControlName Parse(std::wstring_view text);
  // Empty for no control.
  static ControlName Of(const LateBound& control);

  // A name without an index stands for any member, and a control without one answers to any index.
  bool Matches(const ControlName& control) const {
    return Name == control.Name && (!Index || !control.Index || Index == control.Index);
  }
  friend bool operator==(const ControlName&, const ControlName&) = default;
};

class ContainerControls {
 public:
  explicit ContainerControls(const ControlSite& site);

  // Empty when there is no such control.
  LateBound Find(const ControlName& name);

 private:
  std::vector<LateBound> mControls;
  // Of the first controls, as far as a search has had to go.
  std::vector<std::wstring> mNames;
};

}  // namespace vexo
