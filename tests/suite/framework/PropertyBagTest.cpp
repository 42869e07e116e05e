/*
 * Checks the byte format that PropertyBag writes and the input it turns down. The helpers build
 * bags by hand: WithEntry puts a header in front of one value, Sealed appends the matching
 * checksum, and Loads says whether the result is accepted. Resealing matters, because a damaged
 * bag would otherwise be refused for its checksum alone and the checks behind that would go
 * untested.
 */
#include "framework/PropertyBag.h"

#include "tests/suite/Printing.h"

namespace vexo {
namespace {

using Bytes = PropertyBag::Bytes;

Bytes Sealed(Bytes bytes) {
  const uint32_t sum = Checksum(bytes);
  // Appends the sum with its low byte first; push_back keeps just the lowest eight bits of each
  // shifted value.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(sum >> shift);
  return bytes;
}

// A bag whose one entry, "A", has this kind and value.
Bytes WithEntry(const Bytes& value) {
  Bytes bytes{'V', 'X', 'U', 'I', 1, 0, 1, 0, 1, 'A'};
  for (const uint8_t byte : value) bytes.push_back(byte);
  return Sealed(bytes);
}

bool Loads(const Bytes& bytes, int maxDepth = 4) {
  return PropertyBag::FromContents(bytes, maxDepth).has_value();
}

TEST(PropertyBagTest, KeepsTheKindAndValueOfEveryScalar) {
  for (const VARTYPE kind : {VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_I8, VT_UI8, VT_R4, VT_R8, VT_CY,
                             VT_DATE, VT_DECIMAL, VT_BOOL, VT_BSTR}) {
    // 101.25 fits even VT_I1, which ends at 127. Integer kinds lose the fraction, so the loaded
    // text is compared with the converted value and not with 101.25.
    const Variant value = *Variant(101.25).As(kind);
    PropertyBag bag;
    bag.Write(L"A", value);
    const Variant loaded = PropertyBag::FromContents(bag.Contents(), 0).value().ReadValue(L"A");
    EXPECT_EQ(loaded.vt, kind);
    EXPECT_EQ(loaded.AsText(), value.AsText()) << kind;
  }
}

TEST(PropertyBagTest, HasTheDocumentedLayout) {
  const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(Checksum(digits), 0xCBF43926);
  PropertyBag bag;
  // The third argument is the default. Only "A" differs from its own, so the 7 and the null object
  // leave no entry and the contents equal a bag with one.
  bag.Write(L"A", 0x01020304, 0);
  bag.Write(L"Default", 7, 7);
  bag.Write(L"Object", static_cast<IDispatch*>(nullptr));
  EXPECT_EQ(bag.Contents(), WithEntry({VT_I4, 4, 3, 2, 1}));
}

TEST(PropertyBagTest, RefusesEveryTruncationAndEveryChangedByte) {
  PropertyBag inner, bag;
  inner.WriteText(L"T", L"text");
  bag.WriteList(L"L", {inner, inner});
  bag.WriteBytes(L"B", {1, 2, 3});
  const Bytes whole = bag.Contents();
  ASSERT_TRUE(Loads(whole));
  for (size_t i = 0; i < whole.size(); ++i) {
    Bytes changed = whole;
    changed[i] ^= 1;
    EXPECT_FALSE(Loads(changed)) << i;
    const Bytes cut(whole.begin(), whole.begin() + i);
    EXPECT_FALSE(Loads(cut)) << i;
    // Of the resealed cuts, just one may load: the cut that drops exactly the four checksum bytes,
    // since sealing it again gives back the whole bag.
    EXPECT_EQ(Loads(Sealed(cut)), i == whole.size() - sizeof(uint32_t)) << i;
  }
}

TEST(PropertyBagTest, RefusesWhatAGoodChecksumCannotExcuse) {
  // The first three claim far more data than follows, and the last leaves the byte 99 over after
  // its one-byte value.
  const Bytes cases[] = {
      {VT_BSTR, 0, 0, 0, 0x80},
      {VT_BLOB, 0xFF, 0xFF, 0xFF, 0xFF},
      {VT_STORAGE, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0},
      {VT_DISPATCH, 1, 2, 3, 4},
      {VT_UI1, 1, 99},
  };
  for (const Bytes& value : cases) EXPECT_FALSE(Loads(WithEntry(value))) << int{value[0]};

  Bytes nested;
  for (int depth = 0; depth < 100000; ++depth) nested.insert(nested.end(), {VT_STORAGE, 1, 0, 0, 0, 1, 0, 0});
  nested.push_back(VT_EMPTY);
  EXPECT_FALSE(Loads(WithEntry(nested), 300));
  // Each level takes 8 bytes, so the last 300 * 8 + 1 bytes are 300 levels and the final VT_EMPTY.
  // That is exactly the limit and must still load.
  EXPECT_TRUE(Loads(WithEntry({nested.end() - 300 * 8 - 1, nested.end()}), 300));
}

}  // namespace
}  // namespace vexo
