// Prints how fast the control is, beside the system's list view and tree view, as a Markdown table, and
// then how a repaint grows with the number of items:
//   bench [ITEMS]   the number of items for the first table, 50,000 when not given

#include <cmath>
#include <cstdio>

#include "bench/Contestants.h"
#include "bench/Measuring.h"
#include "framework/Handles.h"
#include "framework/Text.h"

namespace vexo::bench {
namespace {

constexpr int kUsualMany = 50'000;
constexpr int kFew = 100;
// A repaint works on the page alone, so it takes as long at either count.
constexpr int kHuge = 500'000;
constexpr int kSmall = 5'000;

constexpr auto kRepaint = [](auto& control, int) { control.Repaint(); };
// Even steps go to row 1 and odd ones to row 0, so each step moves by exactly one row, and an even
// number of steps ends at the top, where the next run starts.
constexpr auto kScroll = [](auto& control, int step) { control.ScrollTo(step % 2 == 0 ? 1 : 0); };

// With a comma between each three digits.
std::string Grouped(int number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (size_t at = 0; at < digits.size(); ++at) {
    // A comma goes in where the digits still to come are a multiple of three: 50000 gets one at
    // position 2, with three left. Position 0 is left out, or 500000 would start with a comma.
    if (at > 0 && (digits.size() - at) % 3 == 0) grouped += ',';
    grouped += digits[at];
  }
  return grouped;
}

std::string ItemsOf(int count) { return Grouped(count) + " items"; }

void PrintHeader(int count) {
  std::printf("| Work, with %s | Median | Beside | Ratio | Target |\n|---|---|---|---|---|\n",
              ItemsOf(count).c_str());
}

void PrintRow(const char* work, const std::string& yardstick, double target, const Medians& times) {
  const double ratio = times.Subject / times.Yardstick;
  // Shows a second decimal only when the target has one: 1.5 times 10 is whole and prints as 1.5,
  // while 1.05 gives 10.5 and prints as 1.05.
  const int targetDigits = std::round(target * 10) == target * 10 ? 1 : 2;
  std::printf("| %s | %.2f ms | %s: %.2f ms | %.2f × | %.*f ×%s |\n", work, times.Subject, yardstick.c_str(),
              times.Yardstick, ratio, targetDigits, target, ratio <= target ? "" : ", missed");
  // Shows each row as soon as it is measured, even when the output goes to a file or a pipe, and
  // keeps it if a later comparison throws.
  std::fflush(stdout);
}

// The time of one step among many.
template <class Contestant>
Run StepOf(Contestant& contestant, auto step) {
  return [&contestant, step] {
    constexpr int kSteps = 40;
    const auto steps = [&] {
      for (int index = 0; index < kSteps; ++index) step(contestant, index);
    };
    return Milliseconds(steps) / kSteps;
  };
}

void CompareFills(int many, const char* work, Shape shape, const char* yardstick, double target) {
  constexpr int kRuns = 3;  // the system's controls take many seconds
  // Each run builds a fresh contestant before the clock starts and destroys it after the clock has
  // stopped, so only the filling and its first paint are timed.
  const Run ours = [&] {
    VexoControl control;
    return Milliseconds([&] { control.Fill(many, shape); });
  };
  const Run systems = [&] {
    SystemControl control(shape);
    return Milliseconds([&] { control.Fill(many); });
  };
  PrintRow(work, yardstick, target, Compare(ours, systems, kRuns));
}

void CompareSteps(int count) {
  const auto hover = [](auto& control, int step) { control.Hover(step % 2); };
  VexoControl many;
  many.Fill(count);
  {
    // The block closes the list's form before `few` opens, which then takes over its place beside
    // `many`.
    SystemControl list(Shape::List);
    list.Fill(count);
    PrintRow("Repaint a full page", "list view", 1.0,
             Compare(StepOf(many, kRepaint), StepOf(list, kRepaint)));
    PrintRow("Scroll by one item and repaint", "list view", 1.0,
             Compare(StepOf(many, kScroll), StepOf(list, kScroll)));
  }
  VexoControl few;
  few.Fill(kFew);
  // Without a hot look a hover would repaint nothing.
  for (const VexoControl* control : {&many, &few}) {
    // Items 1 and 2 are rows 0 and 1, the two between which the hover steps alternate. Both
    // controls get the colour, so that both have the same work.
    for (const int index : {1, 2}) control->Item(index)->put_HotForeColor(RGB(0, 0, 255));
  }
  PrintRow("`Refresh` and repaint", ItemsOf(kFew), 1.5,
           Compare(StepOf(many, kRepaint), StepOf(few, kRepaint)));
  PrintRow("A hover step", ItemsOf(kFew), 1.5, Compare(StepOf(many, hover), StepOf(few, hover)));
}

// In a window of its own, with its far corner at the stage's.
host::ControlOptions Windowed(int width, int height) {
  // The control's right and bottom edges meet the stage's, and the rest runs off to the left and
  // top. A side of 16,000 puts the left at 400 - 16,000 = -15,600, while the stage's own size
  // gives 0, 0.
  const Rect position{kStageArea.right - width, kStageArea.bottom - height, kStageArea.right,
                      kStageArea.bottom};
  return {.Position = position, .Windowless = false};
}

// As the list view is.
void CompareWindowedRepaint(int count) {
  VexoControl windowed(Windowed(kStageArea.Width(), kStageArea.Height()));
  windowed.Fill(count);
  SystemControl list(Shape::List);
  list.Fill(count);
  PrintRow("Repaint a full page, in a window", "list view", 0.5,
           Compare(StepOf(windowed, kRepaint), StepOf(list, kRepaint)));
}

void CompareScale() {
  // A hundred times the items may cost at most five percent more.
  constexpr double kTarget = 1.05;
  VexoControl huge, small;
  huge.Fill(kHuge);
  small.Fill(kSmall);
  PrintHeader(kHuge);
  PrintRow("Repaint a full page", ItemsOf(kSmall), kTarget,
           Compare(StepOf(huge, kRepaint), StepOf(small, kRepaint)));
  PrintRow("Scroll by one item and repaint", ItemsOf(kSmall), kTarget,
           Compare(StepOf(huge, kScroll), StepOf(small, kScroll)));
}

// A paint in a window works on what is in view, however far from the control's corner that lies.
void CompareWindowedCorners() {
  VexoControl small(Windowed(kStageArea.Width(), kStageArea.Height()));
  std::printf(
      "| Work, in a window, %d × %d in view | Median | Beside | Ratio | Target |\n|---|---|---|---|---|\n",
      kStageArea.Width(), kStageArea.Height());
  for (const int side : {16'000, 30'000}) {
    VexoControl huge(Windowed(side, side));
    const std::string work = "Repaint the far corner of " + Grouped(side) + " × " + Grouped(side);
    PrintRow(work.c_str(), "the whole of one in view", 1.1,
             Compare(StepOf(huge, kRepaint), StepOf(small, kRepaint)));
  }
  // Its canvas, which it lets go when hidden.
  constexpr double kTarget = 1.01;
  // Paints first, so that the canvas exists when the memory is read. What hiding the control gives
  // back is then taken as the canvas.
  small.Repaint();
  const size_t shown = CommittedBytes();
  small.Site->SetVisible(false);
  small.Update();
  const int kept = static_cast<int>(shown - CommittedBytes());
  // Four bytes a pixel: 4 × 400 × 600 = 960,000, so up to 969,600 bytes meet the target of 1.01.
  const int pixels = 4 * kStageArea.Width() * kStageArea.Height();
  const double ratio = static_cast<double>(kept) / pixels;
  std::printf("| Memory kept between paints | %s bytes | its pixels: %s bytes | %.2f × | %.2f ×%s |\n",
              Grouped(kept).c_str(), Grouped(pixels).c_str(), ratio, kTarget,
              ratio <= kTarget ? "" : ", missed");
}

using Work = std::function<void(VexoControl&, int count)>;

// Ten times the items may take fifteen times as long.
void CompareGrowth(int many, const char* name, const Work& prepare, const Work& work) {
  const auto runWith = [&](int count) -> Run {
    // `count` is copied because it ends with the call to runWith. The rest is held by reference,
    // which is enough, as the Runs are used up before CompareGrowth returns. Preparation stays
    // outside the clock.
    return [&, count] {
      VexoControl control;
      prepare(control, count);
      return Milliseconds([&] { work(control, count); });
    };
  };
  // Work in proportion to the items comes out near 10 and passes; work that grows with their
  // square comes out near 100 and misses.
  PrintRow(name, ItemsOf(many / 10), 15, Compare(runWith(many), runWith(many / 10)));
}

void CompareWholeLists(int many) {
  wchar_t folder[MAX_PATH], path[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // With 0 as its number the call picks an unused name and creates the file, which is deleted at
  // the end.
  GetTempFileNameW(folder, L"vxb", 0, path);
  const UniqueBstr file(NewBstr(path));
  // Makes a Work from either template method, as both take a file name and report success through
  // a flag. The flag is checked too, so that a load or save that did nothing is not measured as a
  // fast one.
  const auto useFile = [&](auto member) -> Work {
    return [&, member](VexoControl& control, int) {
      VARIANT_BOOL done = VARIANT_FALSE;
      (control.Control.Get()->*member)(file.get(), &done);
      if (!done) throw std::runtime_error("The template file failed");
    };
  };
  const Work nothing = [](VexoControl&, int) {};
  const Work fill = [](VexoControl& control, int count) { control.Fill(count); };
  const Work save = useFile(&_VexoUI::SaveTemplate);
  const Work clear = [](VexoControl& control, int) { control.Items->Clear(); };

  CompareGrowth(many, "Fill, `Redraw` off", nothing, fill);
  const auto fillWith = [many](bool redraw) -> Run {
    return [many, redraw] {
      VexoControl control;
      return Milliseconds([&] { control.Fill(many, Shape::List, redraw); });
    };
  };
  PrintRow("Fill, `Redraw` on", "`Redraw` off", 5.0, Compare(fillWith(true), fillWith(false)));
  CompareGrowth(many, "`Item` by key and `Index` of each", fill, [](VexoControl& control, int count) {
    for (LONG index = 0, position = 0; index < count; ++index) {
      // Looks each item up by its key, and checks the position as it goes: the item added at index
      // 0 must report Index 1. A lookup that scanned the whole list would show up as quadratic
      // growth.
      control.Item(TextOf(KeyOf(index)))->get_Index(&position);
      if (position != index + 1) throw std::runtime_error("An item is out of place");
    }
  });
  CompareGrowth(many, "`Sort`", fill, [](VexoControl& control, int) {
    control.Items->Sort(Variant::Missing(), Variant::Missing());
  });
  CompareGrowth(many, "`SaveTemplate`", fill, save);
  CompareGrowth(
      many, "`LoadTemplate`",
      [&](VexoControl& control, int count) {
        // The runs of both sizes share one file, so each run writes it anew with its own count,
        // then empties the control for the load to fill.
        for (const Work& step : {fill, save, clear}) step(control, count);
      },
      useFile(&_VexoUI::LoadTemplate));
  CompareGrowth(many, "`Clear`", fill, clear);
  DeleteFileW(path);
}

void PrintMemory(int count) {
  constexpr size_t kTarget = 1024;
  VexoControl control;
  // Read after the control is made, so that its fixed cost is left out. The cached texts were made
  // before, so they do not count either.
  const size_t before = HeapBytes();
  control.Fill(count);
  const size_t each = (HeapBytes() - before) / count;
  std::printf("| Memory for a list item | %zu bytes | | | 1 KiB%s |\n", each,
              each <= kTarget ? "" : ", missed");
}

}  // namespace
}  // namespace vexo::bench

int main(int argc, char** argv) try {
  using namespace vexo::bench;
  char* end = nullptr;
  const long count = argc > 1 ? std::strtol(argv[1], &end, 10) : kUsualMany;
  // `end` stays null without an argument and otherwise points past the digits, so "50x" is
  // refused. Below 10 items, CompareGrowth's tenth would be empty.
  if (argc > 2 || (end && *end) || count < 10)
    throw std::invalid_argument("Give the number of items, from 10 on, or nothing for 50,000");
  OleInitialize(nullptr);
  // Registers the window classes of the list view and the tree view, which must exist before a
  // SystemControl is made.
  InitCommonControls();
  // CompareScale fills kHuge items whatever the argument, so the texts must reach at least that
  // far.
  MakeTexts(std::max<int>(count, kHuge));
  PrintHeader(count);
  CompareSteps(count);
  CompareWindowedRepaint(count);
  CompareWholeLists(count);
  PrintMemory(count);
  CompareFills(count, "Add list items, first paint", Shape::List, "list view", 1.0);
  CompareFills(count, "The same as a tree", Shape::Tree, "tree view", 0.5);
  // An empty line ends the Markdown table, so that the next header starts a new one.
  std::puts("");
  CompareScale();
  std::puts("");
  CompareWindowedCorners();
  OleUninitialize();
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
