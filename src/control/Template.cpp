#include "control/Template.h"

#include "framework/Files.h"
#include "framework/WindowHelpers.h"
#include "items/ItemRecords.h"
#include "render/Layout.h"

namespace vexo {
namespace {

constexpr std::wstring_view kMarkerKey = L"VexoUI";
constexpr short kMarker = 1;
constexpr std::wstring_view kItemsKey = L"LC";
constexpr std::wstring_view kDefaultTabPos = L"50%";
constexpr float kDefaultTwipsPerPixel = 15;
constexpr int kDefaultIndentSize = 18;

// Without a setter, a value goes straight into its field, unchecked.
template <class Type>
struct Setting {
  std::wstring_view Key;
  Type Appearance::*Field;
  Type Default;
  void (ControlProperties::*Set)(Type) = nullptr;
};

constexpr Setting<int> kNumbers[] = {
    {L"BC", &Appearance::BackColor, kWindowColor},
    {L"BA", &Appearance::BackStyle, bkTransparent},
    {L"BO", &Appearance::BorderColor, kAppWorkspace},
    {L"BS", &Appearance::BorderStyle, bsDoubleLine},
    {L"CL", &Appearance::CaptionAlignment, alLeftJustify},
    {L"CS", &Appearance::CaptionStyle, csFlat},
    {L"ES", &Appearance::EdgeStyle, edLeftRightTopBottom},
    {L"FC", &Appearance::ForeColor, kWindowText},
    {L"OI", &Appearance::Orientation, orVertical},
    {L"PM", &Appearance::PlusMinusStyle, pmNone},
    {L"FS", &Appearance::FontSource, fsUseControlFont, &ControlProperties::SetFontSource},
    {L"SS", &Appearance::ScrollBarStyle, sbNormal, &ControlProperties::SetScrollBarStyle},
};

constexpr Setting<bool> kFlags[] = {
    {L"HS", &Appearance::HSFlag, true},
    {L"SF", &Appearance::ShowFocusRect, true},
    {L"SO", &Appearance::Sorted, false},
    {L"ST", &Appearance::ShowTreeLines, false},
    {L"EN", &Appearance::Enabled, true, &ControlProperties::SetEnabled},
};

struct Space {
  std::wstring_view Key;
  Margins Appearance::*Field;
  int Margins::*Side;
  int (ScreenScale::*Scaled)(int) const;
};

constexpr Space kSpaces[] = {
    {L"IB", &Appearance::InnerSpace, &Margins::bottom, &ScreenScale::Height},
    {L"IL", &Appearance::InnerSpace, &Margins::left, &ScreenScale::Width},
    {L"IR", &Appearance::InnerSpace, &Margins::right, &ScreenScale::Width},
    {L"IT", &Appearance::InnerSpace, &Margins::top, &ScreenScale::Height},
    {L"OB", &Appearance::OuterSpace, &Margins::bottom, &ScreenScale::Height},
    {L"OL", &Appearance::OuterSpace, &Margins::left, &ScreenScale::Width},
    {L"OR", &Appearance::OuterSpace, &Margins::right, &ScreenScale::Width},
    {L"OT", &Appearance::OuterSpace, &Margins::top, &ScreenScale::Height},
};

void WriteTwips(PropertyBag& bag, std::wstring_view key, float twipsPerPixel) {
  if (twipsPerPixel != kDefaultTwipsPerPixel) bag.Write(key, twipsPerPixel);
}

float ReadTwips(const PropertyBag& bag, std::wstring_view key) {
  const auto twips = bag.ReadValue(key).As(VT_R4);
  return twips ? twips->fltVal : kDefaultTwipsPerPixel;
}

void WriteSettings(PropertyBag& bag, const Appearance& appearance, const ControlProperties& properties) {
  for (const auto& number : kNumbers) bag.Write(number.Key, appearance.*number.Field, number.Default);
  for (const auto& flag : kFlags) bag.Write(flag.Key, appearance.*flag.Field, flag.Default);
  for (const Space& space : kSpaces) bag.Write(space.Key, appearance.*space.Field.*space.Side, 0);
  bag.Write(L"IS", appearance.IndentSize, kDefaultIndentSize);
  bag.WriteText(L"CA", appearance.Caption);
  bag.Write(L"EE", properties.EventOnError(), false);
  if (appearance.MyFont) bag.WriteFont(L"FO", *appearance.MyFont.Get());
  if (!appearance.TabPos.Equals(kDefaultTabPos)) bag.Write(L"TP", appearance.TabPos);
}

void ReadSettings(const PropertyBag& bag, Appearance& appearance, ControlProperties& properties,
                  ScreenScale scale) {
  const auto read = [&](const auto& setting) {
    const auto value = bag.Read(setting.Key, setting.Default);
    if (setting.Set) {
      Quietly([&] { (properties.*setting.Set)(value); });
    } else {
      appearance.*setting.Field = value;
    }
  };
  for (const Space& space : kSpaces) {
    appearance.*space.Field.*space.Side = (scale.*space.Scaled)(bag.Read(space.Key, 0));
  }
  appearance.IndentSize = scale.Width(bag.Read(L"IS", kDefaultIndentSize));
  appearance.Caption = bag.ReadText(L"CA");
  properties.SetEventOnError(bag.Read(L"EE", false));
  std::ranges::for_each(kFlags, read);
  if (const ComPtr<IFont> font = bag.ReadFont(L"FO")) Quietly([&] { properties.AdoptFont(*font.Get()); });
  std::ranges::for_each(kNumbers, read);
  Quietly([&] { properties.SetTabPos(bag.ReadValue(L"TP", kDefaultTabPos)); });
  properties.UpdateAccessKeys();
}

void WriteImages(PropertyBag& bag, const ImageSet& images) {
  bag.Write(L"IW", int{images.Size.cx}, 0);
  bag.Write(L"IH", int{images.Size.cy}, 0);
  bag.Write(L"MC", images.MaskColor, kDefaultMaskColor);
  bag.Write(L"UM", images.UseMaskColor, true);
  const auto* pixels = reinterpret_cast<const uint8_t*>(images.Strip.Data.data());
  bag.WriteBytes(L"LI", {pixels, pixels + images.Strip.Data.size() * sizeof(Pixel)});

  PropertyBag::List records;
  for (const ImageSet::Label& label : images.Labels) {
    PropertyBag& record = records.emplace_back();
    record.WriteText(L"LK", label.Key);
    if (!label.Tag.IsBlank()) record.Write(L"LT", label.Tag);
  }
  bag.WriteList(L"LE", std::move(records));
}

// Nothing unless the pixels are exactly those of the images that are listed.
std::optional<ImageSet> ReadImages(const PropertyBag& bag) {
  ImageSet images{.Size = {bag.Read(L"IW", 0), bag.Read(L"IH", 0)},
                  .MaskColor = bag.Read(L"MC", kDefaultMaskColor),
                  .UseMaskColor = bag.Read(L"UM", true)};
  const auto pixels = bag.ReadBytes(L"LI");
  const auto records = bag.ReadList(L"LE");
  const int count = records.size();
  if (count == 0 && pixels.empty()) return images;
  if (!FitsInImageList(images.Size, count) ||
      pixels.size() != sizeof(Pixel) * images.Size.cx * images.Size.cy * count) {
    return std::nullopt;
  }
  images.Strip = {images.Size.cx * count, images.Size.cy, std::vector<Pixel>(pixels.size() / sizeof(Pixel))};
  std::memcpy(images.Strip.Data.data(), pixels.data(), pixels.size());
  for (const PropertyBag& record : records) {
    images.Labels.push_back({record.ReadText(L"LK"), record.ReadValue(L"LT")});
  }
  return images;
}

// Redraw is off for the length of `load`.
void WithoutRedraw(Control& control, ControlProperties& properties, const std::function<void()>& load) {
  const bool redraw = control.layout.Redraw();
  control.layout.StoreRedraw(false);
  Quietly(load);
  Quietly([&] { properties.SetRedraw(redraw); });
}

}  // namespace

std::vector<uint8_t> GetTemplateBytes(Control& control, ControlProperties& properties) {
  PropertyBag bag;
  bag.Write(kMarkerKey, kMarker);
  bag.WriteText(L"Version", L"1.1");
  bag.WriteList(kItemsKey, modAPI::WriteItems(control.items));
  WriteTwips(bag, L"XX", modAPI::TwipsPerPixelX());
  WriteTwips(bag, L"YY", modAPI::TwipsPerPixelY());
  WriteSettings(bag, control.appearance, properties);
  WriteImages(bag, control.images.Store().Save());
  return bag.Contents();
}

bool SetTemplateBytes(Control& control, ControlProperties& properties, std::span<const uint8_t> bytes) {
  const ComPtr<Control> held = &control;
  const auto bag = PropertyBag::FromContents(bytes, kMaxNesting + 1);
  if (!bag || bag->Read(kMarkerKey, 0) != kMarker || !AreItemRecords(bag->ReadList(kItemsKey))) return false;
  const auto images = ReadImages(*bag);
  if (!images) return false;

  const ScreenScale scale{ReadTwips(*bag, L"XX") / modAPI::TwipsPerPixelX(),
                          ReadTwips(*bag, L"YY") / modAPI::TwipsPerPixelY()};
  WithoutRedraw(control, properties, [&] {
    Quietly([&] { control.items.RemoveAll(); });
    control.images.Store().RemoveAll();
    ReadSettings(*bag, control.appearance, properties, scale);
    Quietly([&] { control.images.Store().Load(*images); });
    modAPI::ReadItems(control.items, bag->ReadList(kItemsKey), scale);
  });
  return true;
}

bool SaveTemplateFile(Control& control, ControlProperties& properties, const std::wstring& path) {
  bool saved = false;
  Quietly([&] { saved = ReplaceWholeFile(path, GetTemplateBytes(control, properties)); });
  return saved;
}

bool LoadTemplateFile(Control& control, ControlProperties& properties, const std::wstring& path) {
  const ComPtr<Control> held = &control;
  std::optional<std::vector<uint8_t>> bytes;
  bool loaded = false;
  WithoutRedraw(control, properties, [&] {
    bytes = ReadWholeFile(path);
    if (!bytes || bytes->empty()) return;
    loaded = SetTemplateBytes(control, properties, *bytes);
    control.layout.SetBounds(Rect(control.layout.Bounds()));
  });
  if (bytes) control.layout.RecalcAndRefresh();
  return loaded;
}

}  // namespace vexo
