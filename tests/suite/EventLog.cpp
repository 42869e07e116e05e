/*
 * Turns each event of a watched control into a line of text, then runs the handler set under that
 * event's name. Lines and handlers sit in one shared state, so several controls write to one
 * record. The queries copy that record and filter the copy.
 */
#include "tests/suite/EventLog.h"

#include "tests/suite/Printing.h"

namespace vexo {
namespace {

std::string ArgumentsOf(const host::Event& event) {
  std::string list;
  for (size_t i = 0; i < event.Arguments.size(); ++i) list += (i > 0 ? "," : "") + Describe(event[i]);
  return list;
}

}  // namespace

void EventLog::Watch(host::ActiveXControl& control, std::string prefix) {
  control.OnAny([state = mState, prefix](const host::Event& event) {
    const std::string name = prefix + host::Narrow(event.Name);
    state->Recorded.push_back(name + "(" + ArgumentsOf(event) + ")");
    const auto handler = state->Handlers[name];  // a copy, for it may replace itself
    try {
      if (handler) handler(event);
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "The handler of " << name << " threw: " << failure.what();
    }
  });
}

void EventLog::On(const std::string& name, host::ActiveXControl::Handler handler) {
  mState->Handlers[name] = std::move(handler);
}

Lines EventLog::All() const {
  Lines lines = mState->Recorded;
  std::erase_if(lines, [](std::string_view line) {
    return line.ends_with("Paint()") || line.find("MouseMove(") != line.npos;
  });
  return lines;
}

Lines EventLog::Only(Names names) const {
  Lines lines = mState->Recorded;
  // Names are compared with the text before the bracket, prefix included: "Change(key,Checked)" is
  // kept for "Change" but not for "Chan".
  std::erase_if(lines, [&](std::string_view line) {
    return std::ranges::count(names, line.substr(0, line.find('('))) == 0;
  });
  return lines;
}

bool EventLog::Has(const std::string& line) const { return std::ranges::count(mState->Recorded, line) > 0; }

Lines EventLog::Take() {
  Lines lines = All();
  Clear();
  return lines;
}

Lines EventLog::Take(Names names) {
  Lines lines = Only(names);
  // Clear drops the whole record, so the lines that names left out are gone too.
  Clear();
  return lines;
}

}  // namespace vexo
