// The control's own images: an image list, and beside it a keyed entry for each image.
#pragma once

#include "framework/Automation.h"
#include "items/ItemOwner.h"

namespace vexo {

class ListImages : public Automation<_ListImages> {
 public:
  // Replaces the images, their size, keys, tags and mask by copies of those of `source`.
  void CopyFrom(ListImages& source);
};

}  // namespace vexo
