#include "input/MenuChar.h"

#include <gtest/gtest.h>

namespace vexo {

TEST(MenuCharTest, AccessKeysWinOverFirstLettersAndSeveralMatchesTakeTurns) {
  const std::wstring captions[] = {L"find", L"", L"Find ne&xt", L"Xerus", L"Fold", L"&2 && more", L"[a]"};
  const struct {
    wchar_t character;
    int highlighted;
    LRESULT answer;
  } cases[] = {
      {L'X', -1, MAKELRESULT(2, MNC_EXECUTE)}, {L'2', 0, MAKELRESULT(5, MNC_EXECUTE)},
      {L'F', -1, MAKELRESULT(0, MNC_SELECT)},  {L'F', 2, MAKELRESULT(4, MNC_SELECT)},
      {L'F', 4, MAKELRESULT(0, MNC_SELECT)},   {L'Q', -1, MAKELRESULT(0, MNC_IGNORE)},
      {L'[', -1, MAKELRESULT(0, MNC_IGNORE)},
  };
  for (const auto& [character, highlighted, answer] : cases) {
    EXPECT_EQ(modAPI::ResolveMenuChar(captions, highlighted, character), answer)
        << static_cast<char>(character) << " after " << highlighted;
  }
}

}  // namespace vexo
