// The fixture of most tests: a form in the foreground with one control on it. Points and rectangles
// are in the control's own pixels.
#pragma once

#include "KytVexoUI.h"
#include "host/Form.h"
#include "tests/suite/EventLog.h"
#include "tests/suite/Input.h"
#include "tests/suite/Printing.h"
#include "tests/suite/Resources.h"

namespace vexo {

using host::Event;
using host::Object;
using host::Screenshot;

inline constexpr wchar_t kControlProgId[] = L"KytVexoUI.VexoUI";

// The run-time error that a call raises.
std::optional<host::RunTimeError> FailureOf(const std::function<void()>& call);
// Its number; 0 when there is none.
int ErrorOf(const std::function<void()>& call);

// A bitmap of one colour, as a picture object.
Object SolidPicture(COLORREF colour, int width = 16, int height = 16);

// Shown in the foreground and painted, with the mouse elsewhere.
ComPtr<host::Form> ShowForm(const host::FormOptions& options = {});

class ControlTest : public testing::Test {
 protected:
  void SetUp() override { Reopen(); }
  void TearDown() override;

  // Starts again with a new form and control, made from the options as they are now.
  void Reopen();
  // Removes the control and lets go of it.
  void CloseControl();
  // Another control on the same form.
  ComPtr<host::ActiveXControl> AddControl(std::wstring name, const Rect& position);

  // No border and no caption.
  void MakePlain();
  void Resize(int width, int height);
  // A status bar aligned to the bottom of the form, painted, with its size grip at the returned point on
  // the screen.
  Point ShowSizeGrip();

  // The caption is the key unless one is given.
  Object Add(const std::wstring& key, VexoItemType type, std::optional<std::wstring> caption = {});
  static Object AddSub(const Object& parent, const std::wstring& key, VexoItemType type,
                       std::optional<std::wstring> caption = {});
  // With the keys "i1", "i2" and so on.
  void AddMany(int count, VexoItemType type);
  Object AddImage(const std::wstring& key, COLORREF colour, int size = 16);
  Object Item(const auto& keyOrIndex) const { return items.Item(keyOrIndex); }
  // Empty when there is none.
  std::wstring SelectedKey() const;

  // From Left, Top, Width and Height, once the paints that are due have been made. Top is that of the
  // item's content, which for some types lies below its outer edge.
  Rect RectOf(const Object& item);
  Point MiddleOf(const Object& item) { return RectOf(item).Middle(); }
  Point ToScreen(Point point) const { return site->ToScreen(point); }

  // Paints the whole form now.
  void Paint();
  // The control's pixels, once the paints that it has asked for have been made.
  Screenshot Capture();

  void Focus();
  void MoveTo(Point point) { mouse::MoveTo(ToScreen(point)); }
  void MoveTo(const Object& item) { MoveTo(MiddleOf(item)); }
  void Click(Point point, ButtonMask button = bmLeft) { mouse::Click(ToScreen(point), button); }
  void Click(const Object& item, ButtonMask button = bmLeft) { Click(MiddleOf(item), button); }
  void DoubleClick(Point point) { mouse::DoubleClick(ToScreen(point)); }
  void DoubleClick(const Object& item) { DoubleClick(MiddleOf(item)); }

  // A derived fixture changes these in its constructor; a test changes them and calls Reopen.
  host::FormOptions formOptions;
  host::ControlOptions controlOptions{.Name = L"Vexo1", .Position = Rect::At({23, 17}, 300, 200)};

  ComPtr<host::Form> form;
  ComPtr<host::ActiveXControl> site;
  Object ui;
  Object items;
  EventLog events;

 private:
  void CloseForm();
};

// Runs each TEST_P windowless and windowed:
//   class MouseTest : public BothWaysTest {};
//   VEXO_BOTH_WAYS(MouseTest);
class BothWaysTest : public ControlTest, public testing::WithParamInterface<bool> {
 protected:
  BothWaysTest() { controlOptions.Windowless = GetParam(); }
};

#define VEXO_BOTH_WAYS(Suite)                                     \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(true, false), \
                           [](const auto& info) { return info.param ? "Windowless" : "Windowed"; })

}  // namespace vexo
