#include "tests/suite/input/Paced.h"

namespace vexo {
namespace {

// Only its first call runs the handler: a loop in the first Click is what makes the rest wait.
host::ActiveXControl::Handler Once(host::ActiveXControl::Handler handler) {
  return [handler, done = std::make_shared<bool>(false)](const Event& event) {
    if (!std::exchange(*done, true)) handler(event);
  };
}

Strokes operator+(Strokes first, const Strokes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const Strokes kClick = {{Stroke::Kind::ButtonDown, bmLeft}, {Stroke::Kind::ButtonUp, bmLeft}};

class LineTest : public PacedTest {
 protected:
  // A second control below the first, with its own items, and its events noted with "B:" in front.
  Object AddSecondList(std::initializer_list<const wchar_t*> keys) {
    second = AddControl(L"Vexo2", Rect::At({23, 230}, 300, 150));
    events.Watch(*second.Get(), "B:");
    const Object other = second->Automation();
    other.Set(L"BorderStyle", bsNone).Set(L"CaptionStyle", csNone).Set(L"Orientation", orVertical);
    for (const wchar_t* key : keys) other[L"VexoItems"].Call(L"Add", 0, key, key, ListItemDefault);
    return other;
  }

  // On the screen, the middle of an item of the second control.
  Point MiddleOnSecond(const Object& item) const {
    const auto pixels = [&](const wchar_t* member) { return RoundToEven(item.Number(member)); };
    return second->ToScreen(
        Rect::At({pixels(L"Left"), pixels(L"Top")}, pixels(L"Width"), pixels(L"Height")).Middle());
  }

  static std::string KeyOf(const Object& control) {
    const Object selected = control[L"SelectedItem"];
    return selected ? host::Narrow(selected.Text(L"Key")) : "none";
  }

  std::string Checks(std::initializer_list<const wchar_t*> keys) const {
    std::string checks;
    for (const wchar_t* key : keys) {
      checks +=
          (checks.empty() ? "" : " ") + host::Narrow(key) + "=" + (Item(key).Bool(L"Checked") ? "1" : "0");
    }
    return checks;
  }

  ComPtr<host::ActiveXControl> second;
};
VEXO_BOTH_WAYS(LineTest);

// Presses, releases and clicks on the control act once each, in the order they came, each after the work
// of the one before: the burst gives what the same input gives one at a time.
TEST_P(LineTest, KeysAndClicksOnTheControlActInTheOrderTheyCame) {
  const auto selected = [&] { return Selected(); };
  std::string noted;
  const Row rows[] = {
      {"Down Down and a click on the selected item, the first Click runs DoEvents",
       [&] {
         AddMany(6, ListItemDefault);
         Select(L"i1");
         events.On("Click", Once(Runs(Loop::DoEvents)));
       },
       [&] {
         MoveTo(Item(L"i1"));
         return keyboard::Presses({VK_DOWN, VK_DOWN}) + kClick;
       },
       selected,
       {{"Click(i2)", "KeyUp(40,0)", "Click(i3)", "KeyUp(40,0)", "MouseDown", "Click(i1)", "MouseUp"}, "i1"}},
      {"Space Space on a check and a click on another, Click runs DoEvents",
       [&] {
         for (const auto* key : {L"c1", L"c2", L"c3"}) Add(key, CheckDefault);
         Select(L"c1");
         events.On("Click", Runs(Loop::DoEvents));
       },
       [&] {
         MoveTo(Item(L"c3"));
         return keyboard::Presses({VK_SPACE, VK_SPACE}) + kClick;
       },
       [&] {
         return Checks({L"c1", L"c2", L"c3"});
       },
       {{"Change(c1,Checked)", "Click(c1)", "KeyUp(32,0)", "Change(c1,Checked)", "Click(c1)", "KeyUp(32,0)",
         "MouseDown", "Change(c3,Checked)", "Click(c3)", "MouseUp"},
        "c1=0 c2=0 c3=1"}},
      {"Down Down, a click on the second list, Down, the first list's Click runs DoEvents",
       [&] {
         AddMany(5, ListItemDefault);
         AddSecondList({L"b1", L"b2", L"b3", L"b4", L"b5"});
         Select(L"i1");
         events.On("Click", Runs(Loop::DoEvents));
       },
       [&] {
         mouse::MoveTo(MiddleOnSecond(second->Automation()[L"VexoItems"].Item(L"b3")));
         return keyboard::Presses({VK_DOWN, VK_DOWN}) + kClick + keyboard::Presses({VK_DOWN});
       },
       [&] { return "A " + Selected() + ", B " + KeyOf(second->Automation()); },
       {{"Click(i2)", "KeyUp(40,0)", "Click(i3)", "KeyUp(40,0)", "B:MouseDown", "B:Click(b3)", "B:MouseUp",
         "B:Click(b4)", "B:KeyUp(40,0)"},
        "A i3, B b4"}},
      {"A click, then Down Down, the click's Click runs DoEvents",
       [&] {
         AddMany(6, ListItemDefault);
         Select(L"i1");
         events.On("Click", Once(Runs(Loop::DoEvents)));
       },
       [&] {
         MoveTo(Item(L"i3"));
         return kClick + keyboard::Presses({VK_DOWN, VK_DOWN});
       },
       selected,
       {{"MouseDown", "Click(i3)", "MouseUp", "Click(i4)", "KeyUp(40,0)", "Click(i5)", "KeyUp(40,0)"}, "i5"}},
      {"Down C F5, Click runs DoEvents and the host's F5 notes the selection",
       [&] {
         AddList({L"Apple", L"banana", L"Berry", L"Bob", L"cherry"});
         Select(L"Apple");
         noted = "nothing";
         events.On("Click", Runs(Loop::DoEvents));
         events.On("KeyDown", [&](const Event& event) {
           if (event[0].AsInt() == VK_F5) noted = Selected();
         });
       },
       Keys({VK_DOWN, 'C', VK_F5}),
       [&] { return "F5 found " + noted + "; selected " + Selected(); },
       {{"Click(banana)", "KeyUp(40,0)", "Click(cherry)", "Click(cherry)", "KeyDown(67,0)", "KeyPress(99)",
         "KeyUp(67,0)", "KeyDown(116,0)", "KeyUp(116,0)"},
        "F5 found cherry; selected cherry"}},
  };
  ExpectBurstAsSlow(rows);
}

}  // namespace
}  // namespace vexo
