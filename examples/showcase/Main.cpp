// Opens the planner. Given a file name, it saves a picture of its window there and ends.

#include <cstdio>

#include "examples/showcase/Planner.h"
#include "host/MessageLoop.h"

namespace vexo::showcase {
namespace {

bool Open(const wchar_t* picture) {
  const Planner planner;
  host::Form& form = planner.Form();
  if (!picture) return host::RunUntil([&] { return !form.Handle(); });
  while (host::DispatchNextMessage()) continue;
  return form.Capture().SavePng(picture);
}

}  // namespace
}  // namespace vexo::showcase

int wmain(int argc, wchar_t** argv) try {
  OleInitialize(nullptr);
  InitCommonControls();
  const bool done = vexo::showcase::Open(argc > 1 ? argv[1] : nullptr);
  OleUninitialize();
  return done ? 0 : 1;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
