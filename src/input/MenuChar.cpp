/*
 * Matches a typed character in one pass over the captions: access keys win over first letters, a
 * single match is executed, and several are selected in turn.
 */
#include "input/MenuChar.h"

#include "framework/Text.h"
#include "items/Shortcuts.h"

namespace vexo::modAPI {

LRESULT ResolveMenuChar(std::span<const std::wstring> captions, int highlighted, wchar_t character) {
  if (character < L'0' || character > L'Z') return MAKELRESULT(0, MNC_IGNORE);

  std::vector<int> byAccessKey;
  std::vector<int> byFirstLetter;
  for (int position = 0; position < std::ssize(captions); ++position) {
    const std::wstring text = UpperCase(captions[position]);
    if (GetAccelChar(text).starts_with(character)) byAccessKey.push_back(position);
    if (text.starts_with(character)) byFirstLetter.push_back(position);
  }

  const std::vector<int>& matches = byAccessKey.empty() ? byFirstLetter : byAccessKey;
  if (matches.empty()) return MAKELRESULT(0, MNC_IGNORE);
  if (matches.size() == 1) return MAKELRESULT(matches.front(), MNC_EXECUTE);
  // Positions were collected in ascending order, so this finds the first match after the
  // highlight. With matches 1, 4 and 6, a highlight of 4 gives 6, 6 wraps round to 1, and -1 gives
  // 1.
  const auto next = std::ranges::upper_bound(matches, highlighted);
  return MAKELRESULT(next == matches.end() ? matches.front() : *next, MNC_SELECT);
}

}  // namespace vexo::modAPI
