// The data of a WM_NOTIFY. It is read by copying, for that of a key is packed and may lie at any address.
#pragma once

#include "framework/Platform.h"

namespace vexo::support {

struct Notification {
  template <class Details>
  Details As() const {
    Details details;
    std::memcpy(&details, reinterpret_cast<const void*>(Address), sizeof details);
    return details;
  }
  UINT Code() const { return As<NMHDR>().code; }

  LPARAM Address;
};

}  // namespace vexo::support
