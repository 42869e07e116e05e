/*
 * Checks the conversions of shortcuts: tidying typed text, naming a key code and finding a
 * caption's access key. The functions are called directly, without a control, and give an empty
 * string where there is no result.
 */
#include <gtest/gtest.h>

#include "framework/Text.h"
#include "framework/WindowHelpers.h"
#include "items/Shortcuts.h"

namespace vexo {
namespace {

using Case = std::pair<const wchar_t*, const wchar_t*>;

TEST(ShortcutText, IsNormalised) {
  // Modifiers come out in a fixed order whatever order they were typed in. A second function key
  // replaces the first, but two letters make the text invalid.
  const Case cases[] = {{L"shift + ctrl + f5", L"Ctrl+Shift+F5"},
                        {L"ctrl+num +", L"Ctrl+Num +"},
                        {L"Alt+PgDn", L"Alt+Page Down"},
                        {L"control+downarrow", L"Ctrl+Down"},
                        {L"x", L"X"},
                        {L"F5+F6", L"F6"},
                        {L"num7", L"Num 7"},
                        {L"Ctrl+", L""},
                        {L"Ctrl+AB", L""},
                        {L"Ctrl", L""},
                        {L"A+B", L""},
                        {L"Ctrl+Foo", L""},
                        {L"", L""}};
  for (const auto& [text, normal] : cases) EXPECT_EQ(modAPI::NormalizeShortcut(text), normal) << text;
}

TEST(ShortcutText, OfANamedKeyIsOneThatAnItemCanStore) {
  int named = 0;
  for (int key = 1; key < 256; ++key) {
    if (modAPI::ShortcutTextOfKey(key, 0).empty()) continue;
    ++named;
    const std::wstring text = modAPI::ShortcutTextOfKey(key, shAlt | shShift);
    // The text of a key is in capitals and the normalised form is not, hence the conversion before
    // comparing.
    EXPECT_EQ(UpperCase(modAPI::NormalizeShortcut(text)), text);
  }
  EXPECT_EQ(named, 48);
  EXPECT_EQ(modAPI::ShortcutTextOfKey('A', shAlt | shCtrl | shShift), L"ALT+CTRL+SHIFT+A");
  EXPECT_EQ(modAPI::ShortcutTextOfKey(VK_CAPITAL, shCtrl), L"");
}

TEST(ShortcutText, AccessKeyFollowsTheLastSingleAmpersand) {
  // A doubled ampersand is a literal one. In "&End&" the last single ampersand has nothing after
  // it, and the earlier one does not step in.
  const Case cases[] = {{L"Save && E&xit", L"x"}, {L"&Open", L"O"}, {L"&A&&B", L"A"},
                        {L"A&&B", L""},           {L"&End&", L""},  {L"&&", L""}};
  for (const auto& [caption, key] : cases) EXPECT_EQ(modAPI::GetAccelChar(caption), key) << caption;
}

}  // namespace
}  // namespace vexo
