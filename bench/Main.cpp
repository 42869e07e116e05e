// Prints how fast the control is, beside the system's list view and tree view, as a Markdown table.

#include <cstdio>

#include "bench/Contestants.h"
#include "bench/Measuring.h"
#include "framework/Handles.h"
#include "framework/Text.h"

namespace vexo::bench {
namespace {

constexpr int kMany = 50'000;
constexpr int kSome = 5'000;
constexpr int kFew = 100;

void PrintRow(const char* work, const char* yardstick, double target, const Medians& times) {
  const double ratio = times.Subject / times.Yardstick;
  std::printf("| %s | %.2f ms | %s: %.2f ms | %.2f × | %.1f ×%s |\n", work, times.Subject, yardstick,
              times.Yardstick, ratio, target, ratio <= target ? "" : ", missed");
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

void CompareFills(const char* work, Shape shape, const char* yardstick, double target) {
  constexpr int kRuns = 3;  // the system's controls take many seconds
  const Run ours = [&] {
    VexoControl control;
    return Milliseconds([&] { control.Fill(kMany, shape); });
  };
  const Run systems = [&] {
    SystemControl control(shape);
    return Milliseconds([&] { control.Fill(kMany); });
  };
  PrintRow(work, yardstick, target, Compare(ours, systems, kRuns));
}

void CompareSteps() {
  const auto repaint = [](auto& control, int) { control.Repaint(); };
  const auto scroll = [](auto& control, int step) { control.ScrollTo(step % 2 == 0 ? 1 : 0); };
  const auto hover = [](auto& control, int step) { control.Hover(step % 2); };
  VexoControl many;
  many.Fill(kMany);
  {
    SystemControl list(Shape::List);
    list.Fill(kMany);
    PrintRow("Repaint a full page", "list view", 1.0, Compare(StepOf(many, repaint), StepOf(list, repaint)));
    PrintRow("Scroll by one item and repaint", "list view", 1.0,
             Compare(StepOf(many, scroll), StepOf(list, scroll)));
  }
  VexoControl few;
  few.Fill(kFew);
  // Without a hot look a hover would repaint nothing.
  for (const VexoControl* control : {&many, &few}) {
    for (const int index : {1, 2}) control->Item(index)->put_HotForeColor(RGB(0, 0, 255));
  }
  PrintRow("`Refresh` and repaint", "100 items", 1.5, Compare(StepOf(many, repaint), StepOf(few, repaint)));
  PrintRow("A hover step", "100 items", 1.5, Compare(StepOf(many, hover), StepOf(few, hover)));
}

using Work = std::function<void(VexoControl&, int count)>;

void CompareGrowth(const char* name, const Work& prepare, const Work& work) {
  const auto runWith = [&](int count) -> Run {
    return [&, count] {
      VexoControl control;
      prepare(control, count);
      return Milliseconds([&] { work(control, count); });
    };
  };
  PrintRow(name, "5,000 items", 15, Compare(runWith(kMany), runWith(kSome)));
}

void CompareWholeLists() {
  wchar_t folder[MAX_PATH], path[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  GetTempFileNameW(folder, L"vxb", 0, path);
  const UniqueBstr file(NewBstr(path));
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

  CompareGrowth("Fill, `Redraw` off", nothing, fill);
  CompareGrowth("Fill, `Redraw` on", nothing,
                [](VexoControl& control, int count) { control.Fill(count, Shape::List, true); });
  CompareGrowth("`Item` by key and `Index` of each", fill, [](VexoControl& control, int count) {
    for (LONG index = 0, position = 0; index < count; ++index) {
      control.Item(TextOf(KeyOf(index)))->get_Index(&position);
      if (position != index + 1) throw std::runtime_error("An item is out of place");
    }
  });
  CompareGrowth("`Sort`", fill, [](VexoControl& control, int) {
    control.Items->Sort(Variant::Missing(), Variant::Missing());
  });
  CompareGrowth("`SaveTemplate`", fill, save);
  CompareGrowth(
      "`LoadTemplate`",
      [&](VexoControl& control, int count) {
        for (const Work& step : {fill, save, clear}) step(control, count);
      },
      useFile(&_VexoUI::LoadTemplate));
  CompareGrowth("`Clear`", fill, clear);
  DeleteFileW(path);
}

void PrintMemory() {
  constexpr size_t kTarget = 1024;
  VexoControl control;
  const size_t before = HeapBytes();
  control.Fill(kMany);
  const size_t each = (HeapBytes() - before) / kMany;
  std::printf("| Memory for a list item | %zu bytes | | | 1 KiB%s |\n", each,
              each <= kTarget ? "" : ", missed");
}

}  // namespace
}  // namespace vexo::bench

int main() try {
  using namespace vexo::bench;
  OleInitialize(nullptr);
  InitCommonControls();
  CaptionOf(0);
  KeyOf(0);
  std::puts("| Work, with 50,000 items | Median | Beside | Ratio | Target |\n|---|---|---|---|---|");
  CompareSteps();
  CompareWholeLists();
  PrintMemory();
  CompareFills("Add list items, first paint", Shape::List, "list view", 1.0);
  CompareFills("The same as a tree", Shape::Tree, "tree view", 0.5);
  OleUninitialize();
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
