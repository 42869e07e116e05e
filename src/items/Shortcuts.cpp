#include "items/Shortcuts.h"

#include "framework/Text.h"
#include "framework/WindowHelpers.h"

namespace vexo::modAPI {
namespace {

struct KeyName {
  int Code;
  std::wstring_view Name;
  // How a shortcut text may spell it, in upper case and without blanks.
  std::wstring_view Word;
  std::wstring_view OtherWord = Word;
};

// Stands for the pad's plus key while a text is split at its plus signs.
constexpr std::wstring_view kPadPlus = L"NUM#";

constexpr KeyName kKeyNames[] = {
    {VK_BACK, L"Backspace", L"BACKSPACE"},
    {VK_TAB, L"Tab", L"TAB"},
    {VK_CLEAR, L"Clear", L"CLEAR"},
    {VK_RETURN, L"Return", L"RETURN", L"ENTER"},
    {VK_PAUSE, L"Pause", L"PAUSE"},
    {VK_ESCAPE, L"Esc", L"ESC"},
    {VK_SPACE, L"Space", L"SPACE"},
    {VK_PRIOR, L"Page Up", L"PAGEUP", L"PGUP"},
    {VK_NEXT, L"Page Down", L"PAGEDOWN", L"PGDN"},
    {VK_END, L"End", L"END"},
    {VK_HOME, L"Home", L"HOME"},
    {VK_LEFT, L"Left", L"LEFT", L"LEFTARROW"},
    {VK_UP, L"Up", L"UP", L"UPARROW"},
    {VK_RIGHT, L"Right", L"RIGHT", L"RIGHTARROW"},
    {VK_DOWN, L"Down", L"DOWN", L"DOWNARROW"},
    {VK_INSERT, L"Insert", L"INSERT"},
    {VK_DELETE, L"Del", L"DEL"},
    {VK_MULTIPLY, L"Num *", L"NUM*"},
    {VK_ADD, L"Num +", kPadPlus},
    {VK_SUBTRACT, L"Num -", L"NUM-"},
    {VK_DECIMAL, L"Num .", L"NUM."},
    {VK_DIVIDE, L"Num /", L"NUM/"},
};

// In the order of the stored form.
constexpr KeyName kModifiers[] = {
    {shAlt, L"Alt+", L"ALT"},
    {shCtrl, L"Ctrl+", L"CTRL", L"CONTROL"},
    {shShift, L"Shift+", L"SHIFT", L"SHFT"},
};

const KeyName* FindWord(std::span<const KeyName> names, std::wstring_view word) {
  const auto found = std::ranges::find_if(
      names, [&](const KeyName& key) { return word == key.Word || word == key.OtherWord; });
  return found == names.end() ? nullptr : &*found;
}

std::wstring PadDigitName(wchar_t digit) { return std::wstring(L"Num ") + digit; }

std::wstring NameOfWord(std::wstring_view word) {
  if (const KeyName* key = FindWord(kKeyNames, word)) return std::wstring(key->Name);
  if (word >= L"F1" && word <= L"F9") return std::wstring(word);
  if (word >= L"NUM0" && word <= L"NUM9") return PadDigitName(word.back());
  return {};
}

std::wstring NameOfKey(int keyCode) {
  const auto key = std::ranges::find(kKeyNames, keyCode, &KeyName::Code);
  if (key != std::end(kKeyNames)) return std::wstring(key->Name);
  if (keyCode >= VK_F1 && keyCode <= VK_F16) return L"F" + std::to_wstring(keyCode - VK_F1 + 1);
  if (keyCode >= VK_NUMPAD0 && keyCode <= VK_NUMPAD9) return PadDigitName(L'0' + keyCode - VK_NUMPAD0);
  return {};
}

std::wstring WithModifiers(const std::wstring& name, int shift) {
  if (name.empty()) return {};
  std::wstring text;
  for (const KeyName& modifier : kModifiers) {
    if (shift & modifier.Code) text += modifier.Name;
  }
  return text + name;
}

}  // namespace

std::wstring NormalizeShortcut(std::wstring_view text) {
  std::wstring words = UpperCase(text);
  std::erase(words, L' ');
  if (const size_t plus = words.find(L"NUM+"); plus != words.npos)
    words.replace(plus, kPadPlus.size(), kPadPlus);

  int shift = 0;
  std::wstring name;
  for (size_t start = 0, end = 0; start <= words.size(); start = end + 1) {
    end = std::min(words.find(L'+', start), words.size());
    const std::wstring word = words.substr(start, end - start);
    if (const KeyName* modifier = FindWord(kModifiers, word)) {
      shift |= modifier->Code;
    } else if (std::wstring named = NameOfWord(word); !named.empty()) {
      name = std::move(named);
    } else if (name.empty() && word.size() == 1) {
      name = word;
    } else {
      return {};
    }
  }
  return WithModifiers(name, shift);
}

std::wstring ShortcutTextOfKey(int keyCode, int shift) {
  if (keyCode == VK_CAPITAL || keyCode == VK_NUMLOCK || keyCode == VK_SCROLL) return {};
  std::wstring name = NameOfKey(keyCode);
  if (name.empty() && shift != 0) name = static_cast<wchar_t>(keyCode);
  return UpperCase(WithModifiers(name, shift));
}

wchar_t CharacterOfKey(int keyCode) {
  if (keyCode >= VK_NUMPAD0 && keyCode <= VK_NUMPAD9) return L'0' + keyCode - VK_NUMPAD0;
  return (keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'Z') ? keyCode : 0;
}

std::wstring GetAccelChar(std::wstring_view caption) {
  for (size_t after = caption.size(); after > 0; --after) {
    if (caption[after - 1] != L'&') continue;
    if (after == 1 || caption[after - 2] != L'&') return std::wstring(caption.substr(after, 1));
    --after;
  }
  return {};
}

}  // namespace vexo::modAPI
