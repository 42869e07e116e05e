// A record of a control's events, each as a line such as "Change(key,Checked)" or "MouseOut()".
#pragma once

#include "host/ActiveXControl.h"

namespace vexo {

using Lines = std::vector<std::string>;

class EventLog : Pinned {
 public:
  using Names = std::initializer_list<std::string_view>;

  // `prefix` begins every line, to tell several controls apart; names are then given with it.
  void Watch(host::ActiveXControl& control, std::string prefix = {});
  // Replaces the handler of an event, which runs once that is recorded. What it throws fails the test.
  void On(const std::string& name, host::ActiveXControl::Handler handler);
  void ForgetHandlers() { mState->Handlers.clear(); }

  // Everything but Paint and MouseMove, whose number depends on timing.
  Lines All() const;
  Lines Only(Names names) const;
  int Count(std::string_view name) const { return Only({name}).size(); }
  bool Has(const std::string& line) const;

  void Clear() { mState->Recorded.clear(); }
  // All or Only, and then Clear.
  Lines Take();
  Lines Take(Names names);

 private:
  // Shared with the controls, which may outlive the log.
  struct State {
    Lines Recorded;
    std::map<std::string, host::ActiveXControl::Handler> Handlers;
  };

  std::shared_ptr<State> mState = std::make_shared<State>();
};

}  // namespace vexo
