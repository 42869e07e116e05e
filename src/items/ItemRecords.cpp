/*
 * Turns items into records of coded properties and back, driven by one table that pairs a code
 * with a writer and a reader. Writing walks the table for an item and descends into its sub-items
 * through WriteItems. Reading adds an item for each record and then walks the same table in its
 * order, passing along a Reading with the screen scale, the option groups so far and whether each
 * item was accepted. Once a collection is filled, the checked states are put back a second time.
 * Copying is a write followed by a read.
 */
#include "items/ItemRecords.h"

namespace vexo {
namespace {

constexpr std::wstring_view kTypeCode = L"IT";
constexpr std::wstring_view kKeyCode = L"KE";
constexpr std::wstring_view kCaptionCode = L"CA";
constexpr std::wstring_view kImageCode = L"IM";
constexpr std::wstring_view kCheckedCode = L"CH";
constexpr std::wstring_view kSubItemsCode = L"SI";

// Under a code that has a type default.
constexpr int kAbsent = -2;

// The groups of options that the next item of a collection may still join, and that have a checked member.
class CheckedGroups {
 public:
  // To be told of every item in turn. True when an earlier member of its group is checked.
  bool Enter(const VexoItem& item, bool checked) {
    const bool member = item.Traits().IsGroupMember;
    // A member ends the groups indented deeper than itself, another item also the one at its own
    // indent. After checked options at indents 0 and 1, an option at 0 drops the 1 and finds 0
    // taken, while a plain item at 0 drops both.
    const auto ends = [&](int indent) { return member ? indent > item.Indent() : indent >= item.Indent(); };
    while (!mIndents.empty() && ends(mIndents.back())) mIndents.pop_back();
    const bool taken = !mIndents.empty() && mIndents.back() == item.Indent();
    if (member && checked && !taken) mIndents.push_back(item.Indent());
    return taken;
  }

 private:
  // Strictly rising, so the innermost open group is at the back.
  std::vector<int> mIndents;
};

// The reading of one collection.
struct Reading {
  ScreenScale Scale;
  CheckedGroups Groups = {};
  // Once false it stays false; a refusal in nested sub-items counts too.
  bool Complete = true;
};

// A null Write or Read leaves the property out in that direction. Default matters only to PROPERTY
// rows whose type is neither text nor Variant.
struct Field {
  std::wstring_view Code;
  void (*Write)(const Field&, VexoItem&, PropertyBag&);
  void (*Read)(const Field&, VexoItem&, const PropertyBag&, Reading&);
  int Default = 0;
};

// Without the click, which would uncheck the rest of a group, and without a change of Value.
void RestoreChecked(VexoItem& item, bool checked) {
  if (item.Checked() == checked) return;
  // Checking writes "1" or "0" into the Value of the types that CheckedSetsValue names, so the
  // text is kept aside and stored back below.
  std::wstring value = item.Value();
  item.SetEventsEnabled(false);
  Quietly([&] { item.SetChecked(checked); });
  item.SetEventsEnabled(true);
  item.StoreValue(std::move(value));
}

// The getter's return type picks the branch. The default passed for numbers and flags is the one
// that ReadProperty falls back on, so both must use the same row.
template <auto Get>
void WriteProperty(const Field& field, VexoItem& item, PropertyBag& record) {
  const auto& value = (item.*Get)();
  using Type = std::remove_cvref_t<decltype(value)>;
  if constexpr (std::is_same_v<Type, std::wstring>) {
    record.WriteText(field.Code, value);
  } else if constexpr (std::is_same_v<Type, Variant>) {
    if (!value.IsBlank()) record.Write(field.Code, value);
  } else {
    record.Write(field.Code, value, static_cast<Type>(field.Default));
  }
}

template <auto Get, auto Set>
void ReadProperty(const Field& field, VexoItem& item, const PropertyBag& record, Reading&) {
  using Type = std::remove_cvref_t<decltype((item.*Get)())>;
  if constexpr (std::is_same_v<Type, std::wstring>) {
    (item.*Set)(record.ReadText(field.Code));
  } else if constexpr (std::is_same_v<Type, Variant>) {
    // Without a recorded value the setter still runs if the item holds one, so that CopyItem does
    // not leave an old value in its target.
    if (record.Find(field.Code) || !(item.*Get)().IsBlank()) (item.*Set)(record.ReadValue(field.Code));
  } else {
    (item.*Set)(record.Read(field.Code, static_cast<Type>(field.Default)));
  }
}

template <auto Get>
void WriteUnlessTypeDefault(const Field& field, VexoItem& item, PropertyBag& record) {
  // The default depends on the item's present type: the same colour may be a default for one type
  // and a departure for another.
  record.Write(field.Code, (item.*Get)(), TypeDefault(item.ItemType(), field.Code).value_or(kAbsent));
}

template <auto Set>
void ReadIfPresent(const Field& field, VexoItem& item, const PropertyBag& record, Reading&) {
  // Without the code, what the type gave the item stands; setting the result regardless would
  // store kAbsent as a colour.
  if (const int value = record.Read(field.Code, kAbsent); value != kAbsent) (item.*Set)(value);
}

template <auto IsAutomatic, auto Get>
void WriteSize(const Field& field, VexoItem& item, PropertyBag& record) {
  // An automatic size is left out, since the item works it out for itself.
  if (!(item.*IsAutomatic)()) record.Write(field.Code, (item.*Get)(), 0);
}

template <auto IsAutomatic, auto Set, auto Scaled>
void ReadSize(const Field& field, VexoItem& item, const PropertyBag& record, Reading& reading) {
  // Relies on the automatic flags, whose rows come earlier in the table. A recorded width of 20
  // with a WidthScale of 1.5 is set as 30.
  if (!(item.*IsAutomatic)()) (item.*Set)((reading.Scale.*Scaled)(record.Read(field.Code, 0)));
}

void WriteType(const Field& field, VexoItem& item, PropertyBag& record) {
  // Passes no default, so that even a ToolDefault item has the type code by which AreItemRecords
  // knows a record.
  record.Write(field.Code, item.ItemType());
}

// The first checked member of a group goes through the setter with its events. A later one is set
// without the click, so if two options of a group were recorded as checked, both end up checked.
void ReadChecked(const Field& field, VexoItem& item, const PropertyBag& record, Reading& reading) {
  const bool checked = record.Read(field.Code, false);
  if (reading.Groups.Enter(item, checked)) {
    RestoreChecked(item, checked);
  } else {
    item.SetChecked(checked);
  }
}

void WriteSubItems(const Field& field, VexoItem& item, PropertyBag& record) {
  if (item.SubItemCount() > 0) record.WriteList(field.Code, modAPI::WriteItems(*item.SubItems().Get()));
}

void ReadSubItems(const Field& field, VexoItem& item, const PropertyBag& record, Reading& reading) {
  const auto records = record.ReadList(field.Code);
  // The nested call makes its own Reading, so groups among the sub-items stay apart from those out
  // here; only the scale goes in and the completeness comes out.
  if (!records.empty()) reading.Complete &= modAPI::ReadItems(*item.SubItems().Get(), records, reading.Scale);
}

void ReadOlderHotForeColor(const Field& field, VexoItem& item, const PropertyBag& record, Reading&) {
  // The fallback is ForeColor itself, so a missing code changes nothing. This row is last, after
  // those of ForeColor and HotForeColor, and so a differing colour found here wins.
  const OleColor color = record.Read(field.Code, item.ForeColor());
  if (color != item.ForeColor()) item.SetHotForeColor(color);
}

#define PROPERTY(Name) WriteProperty<&VexoItem::Name>, ReadProperty<&VexoItem::Name, &VexoItem::Set##Name>
#define BY_TYPE(Name) WriteUnlessTypeDefault<&VexoItem::Name>, ReadIfPresent<&VexoItem::Set##Name>
#define FIXED_SIZE(Name)                                   \
  WriteSize<&VexoItem::Auto##Name, &VexoItem::Calc##Name>, \
      ReadSize<&VexoItem::Auto##Name, &VexoItem::SetFixed##Name, &ScreenScale::Name>

// In the order of reading. The type comes first, for it sets colours and captions of its own, and the indent
// before Checked, for it decides which group an option belongs to. Only a new item takes the key.
constexpr Field kFields[] = {
    {kTypeCode, WriteType, ReadProperty<&VexoItem::ItemType, &VexoItem::SetItemType>, ToolDefault},
    {kKeyCode, WriteProperty<&VexoItem::Key>, nullptr},
    {L"BO", PROPERTY(Bold)},
    {kCaptionCode, PROPERTY(Caption)},
    {L"IN", PROPERTY(Indent)},
    {kCheckedCode, WriteProperty<&VexoItem::Checked>, ReadChecked},
    {L"DE", PROPERTY(Description)},
    {L"DI", PROPERTY(DisabledImage)},
    {L"EN", PROPERTY(Enabled), true},
    {L"EX", PROPERTY(Expanded), true},
    {L"FO", PROPERTY(ForeColor)},
    {L"HA", PROPERTY(HandPointer)},
    {L"HB", PROPERTY(HotBold)},
    {L"HI", PROPERTY(HotImage)},
    {L"HL", PROPERTY(HotItalic)},
    {L"HT", PROPERTY(HotTrackSelect)},
    {L"HU", PROPERTY(HotUnderline)},
    {kImageCode, PROPERTY(Image)},
    {L"IA", PROPERTY(Italic)},
    {L"SB", PROPERTY(SelectedBold)},
    {L"SM", PROPERTY(SelectedImage)},
    {L"SL", PROPERTY(SelectedItalic)},
    {L"SU", PROPERTY(SelectedUnderline)},
    {L"SH", PROPERTY(Shortcut)},
    {kSubItemsCode, WriteSubItems, ReadSubItems},
    {L"TA", PROPERTY(Tag)},
    {L"TT", PROPERTY(ToolTipText)},
    {L"UN", PROPERTY(UnderLine)},
    {L"UH", PROPERTY(AutoHeight), true},
    {L"UW", PROPERTY(AutoWidth), true},
    {L"VA", PROPERTY(Value)},
    {L"VI", PROPERTY(Visibility), viVisible},
    {L"HE", FIXED_SIZE(Height)},
    {L"WI", FIXED_SIZE(Width)},
    {L"AL", BY_TYPE(Alignment)},
    {L"BK", BY_TYPE(BackColor)},
    {L"HK", BY_TYPE(HotBackColor)},
    {L"SK", BY_TYPE(SelectedBackColor)},
    {L"SC", BY_TYPE(SelectedForeColor)},
    {L"HC", BY_TYPE(HotForeColor)},
    {L"VC", BY_TYPE(ValueForeColor)},
    {L"VK", BY_TYPE(ValueBackColor)},
    {L"VF", BY_TYPE(ValueSelectedForeColor)},
    {L"VS", BY_TYPE(ValueSelectedBackColor)},
    {L"AB", PROPERTY(AreaBackColor), kNoColor},
    {L"AH", PROPERTY(HotAreaBackColor), kNoColor},
    {L"HF", nullptr, ReadOlderHotForeColor},
};

#undef PROPERTY
#undef BY_TYPE
#undef FIXED_SIZE

PropertyBag WriteItem(VexoItem& item) {
  PropertyBag record;
  for (const Field& field : kFields) {
    if (field.Write) field.Write(field, item, record);
  }
  return record;
}

void ReadItem(VexoItem& item, const PropertyBag& record, Reading& reading) {
  for (const Field& field : kFields) {
    // Wrapped field by field, not around the loop, so that one refused value does not keep the
    // later ones from being read.
    if (field.Read) Quietly([&] { field.Read(field, item, record, reading); });
  }
}

// Null when the collection refuses it.
ComPtr<VexoItem> AddItemFor(const PropertyBag& record, VexoItems& items) {
  ComPtr<VexoItem> item;
  Quietly([&] {
    // The key is given here alone, as its row has no reader; type, caption and image are set again
    // by ReadItem.
    item = items.AddItem(0, record.ReadText(kKeyCode), record.ReadText(kCaptionCode),
                         record.Read(kTypeCode, int{ToolDefault}), record.ReadValue(kImageCode));
  });
  return item;
}

}  // namespace

PropertyBag::List modAPI::WriteItems(VexoItems& items) {
  PropertyBag::List records;
  records.reserve(items.Count());
  // Positions start at 1, and the null past the last one ends the loop.
  for (int index = 1; const ComPtr<VexoItem> item = items.At(index); ++index) {
    records.push_back(WriteItem(*item.Get()));
  }
  return records;
}

bool modAPI::ReadItems(VexoItems& items, std::span<const PropertyBag> records, ScreenScale scale) {
  // Setters raise events, and a handler could release the collection in the middle of the run.
  const ComPtr<VexoItems> held = &items;
  Reading reading{scale};
  std::vector<std::pair<ComPtr<VexoItem>, bool>> checkedStates;
  for (const PropertyBag& record : records) {
    if (const ComPtr<VexoItem> item = AddItemFor(record, items)) {
      ReadItem(*item.Get(), record, reading);
      checkedStates.emplace_back(item, record.Read(kCheckedCode, false));
    } else {
      reading.Complete = false;
    }
  }
  // A Value may check its item, and sorting may bring two checked options together.
  for (const auto& [item, checked] : checkedStates) RestoreChecked(*item.Get(), checked);
  return reading.Complete;
}

bool AreItemRecords(std::span<const PropertyBag> records) {
  // An empty list passes, which also ends the recursion at items without sub-items.
  return std::ranges::all_of(records, [](const PropertyBag& record) {
    return record.Find(kTypeCode) && AreItemRecords(record.ReadList(kSubItemsCode));
  });
}

bool CopyItem(VexoItem& source, VexoItem& target) {
  Reading reading{ScreenScale{}};
  const bool copied = Quietly([&] {
    // The source must be written before the target is emptied, for it may be one of the sub-items
    // that RemoveAll takes away.
    const PropertyBag record = WriteItem(source);
    target.SubItems()->RemoveAll();
    ReadItem(target, record, reading);
    RestoreChecked(target, record.Read(kCheckedCode, false));
  });
  return copied && reading.Complete;
}

void CopyItems(VexoItems& source, VexoItems& target) {
  // Otherwise the collection would swap its own items for new ones, and references held elsewhere
  // would be left with removed items.
  if (&source == &target) return;
  const PropertyBag::List records = modAPI::WriteItems(source);
  target.RemoveAll();
  modAPI::ReadItems(target, records, {});
}

}  // namespace vexo
