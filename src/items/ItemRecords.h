// Items as records in a property bag, under two-letter codes.
#pragma once

#include "framework/PropertyBag.h"
#include "items/VexoItems.h"

namespace vexo {

// From the pixels of the screen that a record was written on to those of the present one.
struct ScreenScale {
  float WidthScale = 1;
  float HeightScale = 1;

  int Width(int pixels) const { return RoundToEven(static_cast<double>(pixels) * WidthScale); }
  int Height(int pixels) const { return RoundToEven(static_cast<double>(pixels) * HeightScale); }
};

namespace modAPI {

PropertyBag::List WriteItems(VexoItems& items);
// Adds an item for each record, through the setters and with their events. What an item refuses is passed
// over; false when a whole item was.
bool ReadItems(VexoItems& items, std::span<const PropertyBag> records, ScreenScale scale);

}  // namespace modAPI

// For bags from outside: all of them, at any depth, are item records.
bool AreItemRecords(std::span<const PropertyBag> records);

// Gives `target` all properties and sub-items of `source`, which may be itself or one of its sub-items.
bool CopyItem(VexoItem& source, VexoItem& target);
// Replaces the items of `target` by copies of those of `source`.
void CopyItems(VexoItems& source, VexoItems& target);

}  // namespace vexo
