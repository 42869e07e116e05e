#include <cstdio>

#include "framework/Files.h"
#include "framework/PropertyBag.h"
#include "host/Form.h"
#include "tests/hostile/Caller.h"
#include "tests/hostile/Drivers.h"
#include "tests/hostile/Watch.h"

namespace vexo::hostile {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kTemplatesPerRound = 50;
constexpr size_t kWord = sizeof(uint32_t);

// Where the values follow their two-letter names. Most other bytes are pixels, and harmless.
std::vector<size_t> ValuePlaces(const Bytes& bytes) {
  std::vector<size_t> places;
  for (size_t i = 0; i + 2 * kWord < bytes.size(); ++i) {
    if (bytes[i] == 2 && std::isupper(bytes[i + 1]) && std::isupper(bytes[i + 2])) places.push_back(i + 4);
  }
  return places;
}

void Overwrite(Bytes& bytes, size_t place, uint32_t word) {
  if (place + kWord <= bytes.size()) std::memcpy(&bytes[place], &word, kWord);
}

void Damage(Bytes& bytes, Chance& chance) {
  const auto places = ValuePlaces(bytes);
  if (places.empty()) return;
  const size_t value = chance.Of(places);
  const auto anywhere = bytes.begin() + chance.Below(bytes.size());
  switch (chance.Below(12)) {
    case 0:
      *anywhere ^= 1 << chance.Below(8);
      return;
    case 1:
      bytes.erase(anywhere, chance.OneIn(2) ? bytes.end() : anywhere + 1);
      return;
    case 2:
      bytes.insert(anywhere, chance.Between(1, 8), chance.Any());
      return;
    case 3:
      bytes[value - 1] = chance.Of<int>({VT_I4, VT_R4, VT_UI4, VT_ERROR, VT_BSTR, VT_DISPATCH, chance.Any()});
      return;
    case 4:
    case 5:
      // The value of one property under the name of another.
      std::memmove(&bytes[value - 3], &bytes[chance.Of(places) - 3], 2);
      return;
    case 6:
      bytes[value] = chance.Any();
      return;
    default:
      // As reals, some of these are infinite or no number.
      Overwrite(bytes, value,
                chance.Of({0, 1, -1, 32768, 0x7F800000, 0x7F7FFFFF, INT_MAX, INT_MIN, chance.Any()}));
  }
}

// Gets the damage past the first check.
void MendChecksum(Bytes& bytes) {
  if (bytes.size() < kWord) return;
  const size_t body = bytes.size() - kWord;
  Overwrite(bytes, body, Checksum(std::span(bytes).first(body)));
}

// How many the control took.
int LoadRound(int count, unsigned seed, const TempFolder& folder) {
  BeginRound(seed);
  Chance chance(seed);
  Caller caller(chance, folder);
  const std::wstring path = folder.Path(L"damaged.vxt");
  const auto form = Make<host::Form>();
  const host::Object control = form->Add(kProgId, {.Position = {0, 0, 240, 300}})->Automation();
  form->Show();
  caller.Furnish(control);
  for (int i = 0; i < 20; ++i) caller.Adjust(i % 2 ? control : caller.AnyItem(control));
  control.Set(L"Redraw", true).Call(L"SaveTemplate", path);
  const Bytes whole = ReadWholeFile(path).value();

  int loaded = 0;
  for (int i = 0; i < count; ++i) {
    Bytes bytes = whole;
    for (int harm = chance.Between(1, 3); harm > 0; --harm) Damage(bytes, chance);
    if (!chance.OneIn(20)) MendChecksum(bytes);
    ReplaceWholeFile(path, bytes);
    Note(L"loading a damaged template");
    const auto answer = LateBound(control.Dispatch()).Call(L"LoadTemplate", {path});
    loaded += answer && answer->AsBool() == true;
    Note(L"painting a damaged template");
    form->Invalidate();
    form->Update();
  }
  form->Close();
  return loaded;
}

}  // namespace

void LoadDamagedTemplates(int count, unsigned seed) {
  const TempFolder folder;
  int loaded = 0;
  for (int done = 0; done < count; done += kTemplatesPerRound) {
    loaded += LoadRound(std::min(kTemplatesPerRound, count - done), seed++, folder);
  }
  std::printf("%d damaged templates: %d loaded, %d refused\n", count, loaded, count - loaded);
}

}  // namespace vexo::hostile
