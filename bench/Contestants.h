// The control and the system's list view and tree view, each alone on a form of the same size and font.
#pragma once

#include "KytVexoUI.h"
#include "host/Form.h"

namespace vexo::bench {

// The same short captions, in no order, for all. Those of the first `count` items are made at once.
void MakeTexts(int count);
BSTR CaptionOf(int index);
BSTR KeyOf(int index);

enum class Shape { List, Tree };

// The client area of every form, and where a contestant lies on it unless told otherwise.
inline constexpr Rect kStageArea = Rect::At({}, 400, 600);

class Stage : Pinned {
 public:
  ~Stage();

  // Paints what has been asked for.
  void Update() const;

 protected:
  Stage();

  ComPtr<host::Form> mForm;
};

// Called early-bound.
class VexoControl : public Stage {
 public:
  explicit VexoControl(const host::ControlOptions& options = {.Position = kStageArea});

  // With the first paint.
  void Fill(int count, Shape shape = Shape::List, bool redraw = false);
  void Repaint();
  void ScrollTo(int row);
  // Moves the pointer onto a row of the page.
  void Hover(int row);
  ComPtr<_VexoItem> Item(const Variant& keyOrIndex) const;

  ComPtr<host::ActiveXControl> Site;
  ComPtr<_VexoUI> Control;
  ComPtr<_VexoItems> Items;
};

class SystemControl : public Stage {
 public:
  explicit SystemControl(Shape shape);

  void Fill(int count);
  void Repaint();
  void ScrollTo(int row);

 private:
  void AddRows(int count);
  void AddNodes(int count);

  Shape mShape;
  HWND mWindow;
};

}  // namespace vexo::bench
