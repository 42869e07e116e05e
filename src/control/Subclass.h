// A share in our subclass of a window of this thread. The window keeps its character set, and others may
// subclass it above and below us. SetWindowSubclass promises neither.
#pragma once

#include "framework/Module.h"

namespace vexo {

class Subclass : Pinned {
 public:
  // Nothing for a message that is to be passed on. What it throws is dropped.
  using Handler = std::optional<LRESULT> (*)(HWND, UINT message, WPARAM, LPARAM);

  // All shares in one window have the same handler, which is called once for each message.
  Subclass(HWND window, Handler handler);
  ~Subclass();

  WNDPROC Previous() const;

 private:
  class Link;

  std::shared_ptr<Link> mLink;
};

}  // namespace vexo
