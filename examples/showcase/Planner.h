// A small project planner in which every bar, list and page is the same control with other items.
// It knows the control only as any host does: by its ProgID, its properties and its events.
#pragma once

#include "KytVexoUI.h"
#include "host/Form.h"

namespace vexo::showcase {

using host::Event;
using host::Object;

// One instance of the control on the form.
struct Pane {
  ComPtr<host::ActiveXControl> Site;
  Object UI;
  Object Items;

  Object operator[](const wchar_t* key) const { return Items.Item(key); }
};

// Appends an item to the items of a control or the sub-items of an item.
Object Add(const Object& items, VexoItemType type, std::wstring_view key = {}, std::wstring_view caption = {},
           std::wstring_view image = {});

class Planner : Pinned {
 public:
  Planner();

  host::Form& Form() const { return *mForm.Get(); }

 private:
  // Planner.cpp: the window, and what its commands do.
  Pane AddPane(const wchar_t* name, OrientationConstants orientation);
  void Arrange();
  void Log(const std::wstring& source, const Event& event);
  void Run(const Object& command);

  // Bars.cpp
  void BuildMenuBar();
  void BuildToolbar();
  void BuildViewBar();
  void BuildStatusBar();

  // Lists.cpp
  void BuildTree();
  void BuildCheckList();
  void ShowView(const std::wstring& view);
  void AddTask(const std::wstring& title, const wchar_t* image);
  void MoveTask(int by);

  // Pages.cpp
  void BuildTabs();
  void BuildPropertyGrid();
  void BuildFields();
  void ShowTask(const Object& task);
  void ShowProgress();

  ComPtr<host::Form> mForm;
  Pane mMenuBar, mToolbar, mViewBar, mTree, mCheckList, mTabs, mGrid, mFields, mLog, mStatusBar;
  ComPtr<host::NativeControl> mSlider;
};

}  // namespace vexo::showcase
