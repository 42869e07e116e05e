#include "tests/hostile/Strokes.h"

namespace vexo::hostile {
namespace {

constexpr int kMostGroups = 8;
constexpr int kMostInGroup = 4;
constexpr int kModifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
constexpr int kLetters[] = {'A', 'B', 'C', 'F', 'K', 'Y', 'N', 'S'};
// Some with bit 0x2000 set, where lParam's high word holds the character; and a surrogate pair.
constexpr const wchar_t* kCharacters[] = {L"a", L"Z",  L"é",  L"ö",  L"д", L"中", L"€",         L"“",
                                          L"”", L"日", L"가", L"ア", L"&", L" ",  L"\U0001F600"};
constexpr int kExtendedKeys[] = {VK_UP,    VK_DOWN, VK_LEFT,   VK_RIGHT,  VK_HOME, VK_END,
                                 VK_PRIOR, VK_NEXT, VK_INSERT, VK_DELETE, VK_APPS, VK_DIVIDE};

class Burst {
 public:
  explicit Burst(Chance& chance) : mChance(chance) {}

  void Move(Point screen) {
    const int width = std::max(GetSystemMetrics(SM_CXSCREEN) - 1, 1);
    const int height = std::max(GetSystemMetrics(SM_CYSCREEN) - 1, 1);
    Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 0, MulDiv(screen.x, 65535, width),
          MulDiv(screen.y, 65535, height));
  }
  void Mouse(DWORD flags, int wheel = 0, int x = 0, int y = 0) {
    MOUSEINPUT& input = Add(INPUT_MOUSE).mi;
    input.dx = x;
    input.dy = y;
    input.mouseData = wheel;
    input.dwFlags = flags;
  }
  void Key(int key, DWORD flags = 0) {
    if (std::ranges::find(kExtendedKeys, key) != std::end(kExtendedKeys)) flags |= KEYEVENTF_EXTENDEDKEY;
    KEYBDINPUT& input = Add(INPUT_KEYBOARD).ki;
    input.wVk = key;
    input.wScan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    input.dwFlags = flags;
  }
  void Tap(int key) {
    Key(key);
    Key(key, KEYEVENTF_KEYUP);
  }
  void Type(std::wstring_view text) {
    for (const wchar_t unit : text) {
      for (const DWORD flags : {KEYEVENTF_UNICODE, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}) {
        KEYBDINPUT& input = Add(INPUT_KEYBOARD).ki;
        input.wScan = unit;
        input.dwFlags = flags;
      }
    }
  }

  void AddGroup(std::span<const Point> targets) {
    constexpr DWORD kLeft = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP;
    const auto aim = [&] {
      if (!targets.empty()) Move(mChance.Of(targets));
    };
    switch (mChance.Below(12)) {
      case 0:
        return aim();
      case 1:
      case 2:
        aim();
        return Mouse(kLeft);
      case 3:
        aim();
        Mouse(kLeft);
        return Mouse(kLeft);
      case 4:
        aim();
        return Mouse(MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP);
      case 5:
        // A drag, a press that stays, or a release from nowhere.
        if (!mChance.OneIn(3)) Mouse(MOUSEEVENTF_LEFTDOWN);
        aim();
        if (!mChance.OneIn(3)) Mouse(MOUSEEVENTF_LEFTUP);
        return;
      case 6:
        aim();
        for (int i = mChance.Between(1, kMostInGroup); i > 0; --i) {
          Mouse(MOUSEEVENTF_WHEEL, mChance.Of({-WHEEL_DELTA, WHEEL_DELTA, -40, 3 * WHEEL_DELTA}));
        }
        return;
      case 7:
      case 8:
        return Tap(mChance.Of(kKeys));
      case 9:
        return Chord(targets);
      case 10:
        for (int i = mChance.Between(1, kMostInGroup); i > 0; --i) Type(mChance.Of(kCharacters));
        return;
      default:
        // Caps Lock flips the case of the letters that follow it, and is flipped back.
        Tap(VK_CAPITAL);
        for (int i = mChance.Between(1, kMostInGroup); i > 0; --i) Tap(mChance.Of(kLetters));
        return Tap(VK_CAPITAL);
    }
  }

  void Send() {
    if (!mStrokes.empty()) SendInput(mStrokes.size(), mStrokes.data(), sizeof(INPUT));
  }

 private:
  INPUT& Add(DWORD type) {
    INPUT& input = mStrokes.emplace_back();
    input.type = type;
    return input;
  }

  // Shift, Ctrl or Alt, or two of them, held over other keys and clicks.
  void Chord(std::span<const Point> targets) {
    const int first = mChance.Of(kModifiers);
    const int second = mChance.OneIn(3) ? mChance.Of(kModifiers) : first;
    Key(first);
    if (second != first) Key(second);
    const bool alt = first == VK_MENU || second == VK_MENU;
    for (int i = mChance.Between(1, kMostInGroup); i > 0; --i) {
      if (!targets.empty() && mChance.OneIn(4)) {
        Move(mChance.Of(targets));
        Mouse(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP);
        continue;
      }
      const int key = mChance.OneIn(3) ? mChance.Of(kLetters) : mChance.Of(kKeys);
      // Alt+F4 on the desktop would shut the system down.
      if (!(alt && key == VK_F4)) Tap(key);
    }
    if (second != first) Key(second, KEYEVENTF_KEYUP);
    Key(first, KEYEVENTF_KEYUP);
  }

  Chance& mChance;
  std::vector<INPUT> mStrokes;
};

}  // namespace

void SendBurst(Chance& chance, std::span<const Point> targets) {
  Burst burst(chance);
  for (int i = chance.Between(2, kMostGroups); i > 0; --i) burst.AddGroup(targets);
  burst.Send();
}

}  // namespace vexo::hostile
