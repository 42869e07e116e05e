// The property pages with the support library behind them, on a control in design mode.

#include <dlgs.h>

#include "framework/Files.h"
#include "framework/Text.h"
#include "support/ListView.h"
#include "support/Resources.h"
#include "tests/suite/Fixture.h"
#include "tests/suite/TestFiles.h"

namespace vexo {
namespace {

using Texts = std::vector<std::wstring>;

// EnumChildWindows also visits children of children, so controls inside a nested page window are
// found from the frame. The callback has no captures, so the list travels through the LPARAM, and
// TRUE keeps the enumeration going.
std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> found;
  const auto collect = [](HWND child, LPARAM list) WINAPI -> BOOL {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
  };
  EnumChildWindows(window, collect, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Gives the first match in enumeration order, or null when no window at any depth has the id.
HWND Descendant(HWND window, int id) {
  for (const HWND child : Descendants(window)) {
    if (GetDlgCtrlID(child) == id) return child;
  }
  return nullptr;
}

std::wstring TextIn(HWND window) {
  std::wstring text;
  for (const HWND child : Descendants(window)) text += modAPI::GetWindowTextUni(child) + L'\n';
  return text;
}

// Lets `use` work on the modal dialog that `start` opens, and then presses a button of it.
void InDialog(const std::function<void()>& start, const wchar_t* title, const std::function<void(HWND)>& use,
              int button = IDOK) {
  // Looked up anew at each use, because the dialog does not exist until `start` runs. Until then
  // the handle is null, for which IsWindowVisible is false.
  const auto dialog = [&] { return FindWindowW(nullptr, title); };
  RunModal(start, {{[&] { return IsWindowVisible(dialog()); },
                    [&] {
                      use(dialog());
                      // Posted, not sent, so that this step can return before the dialog handles
                      // the button and closes.
                      PostMessageW(dialog(), WM_COMMAND, button, 0);
                    }}});
}

// The text is gathered while the box is still open, for InDialog presses the button only after
// `use` has returned.
std::wstring MessageOf(const std::function<void()>& start, const wchar_t* title) {
  std::wstring text;
  InDialog(start, title, [&](HWND box) { text = TextIn(box); });
  return text;
}

// One page in a window of its own, with the test as its frame.
class OpenPage : public Implements<ComObject, IPropertyPageSite> {
 public:
  // The page gets its site and its object before it is activated, as it needs both by the time it
  // builds its window.
  void Open(REFCLSID clsid, IUnknown* control) {
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, &page), S_OK);
    page->SetPageSite(this);
    page->SetObjects(1, &control);
    Activate();
  }

  void Activate() {
    const RECT area = frame->ClientArea().Native();
    ASSERT_EQ(page->Activate(frame->Handle(), &area, FALSE), S_OK);
    page->Show(SW_SHOW);
  }

  // Undoes Open in reverse: the page gives up its window while the frame still exists, then lets
  // go of the control, and is released before the frame closes.
  void Close() {
    page->Deactivate();
    page->SetObjects(0, nullptr);
    page.Reset();
    frame->Close();
  }

  HWND Child(int id) const { return Descendant(frame->Handle(), id); }
  std::wstring Text(int id) const { return modAPI::GetWindowTextUni(Child(id)); }
  // BM_CLICK is sent, so the page has handled the press by the time this returns.
  void Press(int button) { SendMessageW(Child(button), BM_CLICK, 0, 0); }

  // False when the page does not show the property.
  bool Choose(const wchar_t* property) {
    // The search begins at -1, which means before the first row, and compares the whole name. A
    // missing property gives -1 and leaves the selection as it was.
    LVFINDINFOW find{LVFI_STRING, property, 0, {}, 0};
    const int row = ListView_FindItem(Child(IDC_PROPERTIES), -1, &find);
    if (row >= 0) support::SelectRow(Child(IDC_PROPERTIES), row);
    return row >= 0;
  }

  // Reading a property selects its row, so this moves the selection just as an edit does.
  std::wstring Shown(const wchar_t* property) { return Choose(property) ? Text(IDC_VALUE) : L"(not shown)"; }

  // Replaces the whole content of the edit box but does not confirm it, so the text is still
  // pending afterwards. Set confirms it with Return.
  void Type(const wchar_t* property, const wchar_t* text) {
    ASSERT_TRUE(Choose(property)) << property;
    SendMessageW(Edit(), EM_SETSEL, 0, -1);
    SendMessageW(Edit(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
  }

  void Set(const wchar_t* property, const wchar_t* text) {
    Type(property, text);
    SendMessageW(Edit(), WM_KEYDOWN, VK_RETURN, 0);
  }

  // By its row in the tree, from 0.
  void SelectItem(int row) {
    // Steps over visible nodes only, so the children of a collapsed node do not count as rows.
    const HWND tree = Child(IDC_MEMBERS);
    HTREEITEM node = TreeView_GetRoot(tree);
    while (row-- > 0) node = TreeView_GetNextVisible(tree, node);
    TreeView_SelectItem(tree, node);
  }

  void AddFile(const std::wstring& path) {
    InDialog([&] { Press(IDC_ADD); }, L"Add Images",
             [&](HWND dialog) {
               // The file name is in the combo box cmb13 in one form of the system's dialog and in
               // the edit box edt1 in the other, so the second is tried when the first is absent.
               const HWND name = Descendant(dialog, cmb13);
               modAPI::SetWindowTextUni(name ? name : Descendant(dialog, edt1), path);
             });
  }

  const ComPtr<host::Form> frame = ShowForm({.Position = Rect::At({600, 100}, 600, 400)});
  ComPtr<IPropertyPage> page;
  DWORD status = 0;

 private:
  // IDC_VALUE is the parent of the edit box, and selection and key messages have to go to the box
  // itself.
  HWND Edit() const { return GetWindow(Child(IDC_VALUE), GW_CHILD); }

  // Keeps only the latest flags, which lets a test see that the page reported itself dirty.
  STDMETHODIMP OnStatusChange(DWORD flags) override {
    status = flags;
    return S_OK;
  }
  STDMETHODIMP GetLocaleID(LCID*) override { return E_NOTIMPL; }
  STDMETHODIMP GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
  // S_FALSE tells the page that its frame has no use for the key.
  STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }
};

class PropertyPages : public ControlTest {
 protected:
  // The options are set in the constructor because that runs before any SetUp.
  PropertyPages() {
    formOptions.DesignMode = true;
    formOptions.Scale = host::Units::Twips;
  }

  // The pages hold on to the control, so they are closed before the base class takes down its
  // part.
  void TearDown() override {
    for (const auto& page : mPages) page->Close();
    ControlTest::TearDown();
  }

  // The list holds pointers to the pages, so a returned reference stays valid when later calls
  // make the list grow. Several pages can therefore be open at once.
  OpenPage& Open(REFCLSID clsid) {
    mPages.push_back(Make<OpenPage>());
    mPages.back()->Open(clsid, site->Unknown());
    return *mPages.back().Get();
  }

  // The saved bytes serve as a fingerprint of the control: equal results before and after some
  // steps show that nothing in the saved state has changed. Each call writes to the same path.
  std::vector<uint8_t> Template() {
    EXPECT_TRUE(ui.Bool(L"SaveTemplate", mPath));
    return ReadWholeFile(mPath).value();
  }

  // Another control, loaded from this one's template.
  Object Saved() {
    // Saves afresh, so that the second control gets the present state. Checking that control shows
    // that an edit is also kept in the template.
    Template();
    const Object other = AddControl(L"Saved", Rect::At({0, 250}, 100, 100))->Automation();
    EXPECT_TRUE(other.Bool(L"LoadTemplate", mPath));
    return other;
  }

  static Texts All(const Object& collection, const wchar_t* property) {
    Texts texts;
    for (const Object& member : collection.Each()) texts.push_back(member.Text(property));
    return texts;
  }

 private:
  TempFolder mFolder;
  // Built from the folder, so it has to be declared after it: members are initialised in order of
  // declaration.
  const std::wstring mPath = mFolder.Path(L"saved.vxt");
  std::vector<ComPtr<OpenPage>> mPages;
};

TEST_F(PropertyPages, GeneralPageEditsOnApplyAndNotBefore) {
  ui.Set(L"IndentSize", 300);
  const auto before = Template();
  OpenPage& general = Open(__uuidof(ppMain));
  EXPECT_EQ(general.Shown(L"BorderStyle"), L"bsDoubleLine");
  EXPECT_EQ(general.Shown(L"BackColor"), L"Window Background");
  EXPECT_EQ(general.Shown(L"IndentSize"), L"300");
  EXPECT_FALSE(general.Choose(L"Redraw"));
  EXPECT_EQ(general.page->IsPageDirty(), S_FALSE);

  general.Set(L"BorderStyle", L"bsEtched");
  general.Set(L"BackColor", L"#102030");
  general.Set(L"ShowTreeLines", L"false");
  general.Set(L"InnerSpaceLeft", L"60");
  general.Set(L"Font.Size", L"18");
  // The page gives up its window and builds a new one here, and edits that are not yet applied
  // have to survive that.
  general.page->Deactivate();
  general.Activate();
  EXPECT_EQ(general.Shown(L"BackColor"), L"#102030");
  // Typed without Return, so the text is still in the box when Apply runs, and Apply has to take
  // it along.
  general.Type(L"Caption", L"Still in the box");
  EXPECT_EQ(general.status, DWORD{PROPPAGESTATUS_DIRTY});
  EXPECT_EQ(Template(), before);

  EXPECT_EQ(general.page->Apply(), S_OK);
  EXPECT_EQ(general.page->IsPageDirty(), S_FALSE);
  const Object saved = Saved();
  EXPECT_EQ(saved.Int(L"BorderStyle"), bsEtched);
  EXPECT_EQ(saved.Color(L"BackColor"), RGB(0x10, 0x20, 0x30));
  EXPECT_FALSE(saved.Bool(L"ShowTreeLines"));
  EXPECT_EQ(saved.Int(L"InnerSpaceLeft"), 60);
  EXPECT_NEAR(saved[L"Font"].Number(L"Size"), 18, 1);  // a font takes the nearest size that it has
  EXPECT_EQ(saved.Text(L"Caption"), L"Still in the box");
}

TEST_F(PropertyPages, ItemsPageAddsRemovesMovesAndEdits) {
  AddMany(3, ListItemDefault);
  const auto before = Template();
  OpenPage& page = Open(__uuidof(ppItemsProperty));
  // The buttons act on the selected item, at first i1. Removing it leaves i2 and i3, moving down
  // gives i3, i2, and the indent then falls on i2. The new item follows these two, hence the keys
  // i3, i2, new and the indents 0, 1, 0.
  page.Press(IDC_REMOVE);
  page.Press(IDC_DOWN);
  page.Press(IDC_INDENT);
  page.Press(IDC_ADD);
  page.Set(L"Key", L"new");
  page.Set(L"ItemType", L"ToolDropDown");
  page.Press(IDC_OUTDENT);
  page.Press(IDC_ADD_SUB);
  // Left unconfirmed on purpose: pressing Add moves on to another item, and the caption must not
  // be lost. The item added next is "First", and moving it up puts it before "Second".
  page.Type(L"Caption", L"Second");
  page.Press(IDC_ADD);
  page.Set(L"Caption", L"First");
  page.Press(IDC_UP);
  EXPECT_EQ(Template(), before);

  page.page->Apply();
  const Object saved = Saved()[L"VexoItems"];
  EXPECT_EQ(All(saved, L"Key"), (Texts{L"i3", L"i2", L"new"}));
  EXPECT_EQ(All(saved, L"Indent"), (Texts{L"0", L"1", L"0"}));
  EXPECT_EQ(saved.Item(3).Int(L"ItemType"), ToolDropDown);
  EXPECT_EQ(All(saved.Item(3)[L"SubItems"], L"Caption"), (Texts{L"First", L"Second"}));

  // A second Apply has no edits left to carry out, so it must not add, move or remove anything
  // again.
  const auto applied = Template();
  page.page->Apply();
  EXPECT_EQ(Template(), applied);
}

TEST_F(PropertyPages, ImagesPageAddsKeysAndRemoves) {
  AddImage(L"old", RGB(255, 0, 0));
  const auto before = Template();
  OpenPage& page = Open(__uuidof(ppImageList));
  // The width is refused while the list still holds the old image. The same value is accepted
  // further down, once that image has been removed.
  page.Set(L"ImageWidth", L"4");
  EXPECT_EQ(page.Text(IDC_REFUSAL), L"\"4\" was refused for ImageWidth.");
  page.AddFile(FixturePath(L"design.vxt"));
  EXPECT_EQ(page.Text(IDC_REFUSAL), L"Refused as an image: design.vxt");
  page.Press(IDC_REMOVE);
  page.Set(L"ImageWidth", L"4");
  page.Set(L"MaskColor", L"#00FF00");
  page.AddFile(FixturePath(L"square.bmp"));
  // At a width of 4 the one bitmap file has to yield more than one image. The number is read from
  // the list, and the test needs at least two because it gives a key to the second.
  const int count = ListView_GetItemCount(page.Child(IDC_MEMBERS));
  ASSERT_GT(count, 1);
  support::SelectRow(page.Child(IDC_MEMBERS), 1);
  page.Set(L"Key", L"second");
  EXPECT_EQ(Template(), before);

  page.page->Apply();
  const Object saved = Saved();
  // Starts with one empty key for each image, so the comparison also shows that no image but the
  // second got a key.
  Texts keys(count);
  keys[1] = L"second";
  EXPECT_EQ(All(saved[L"ListImages"], L"Key"), keys);
  EXPECT_EQ(saved.Int(L"ImageWidth"), 4);
  EXPECT_EQ(saved[L"ListImages"].Color(L"MaskColor"), RGB(0, 255, 0));
}

TEST_F(PropertyPages, ShowsWhatIsRefusedAndKeepsTheRest) {
  AddMany(2, CheckDefault);
  OpenPage& page = Open(__uuidof(ppItemsProperty));
  page.Set(L"Bold", L"True");
  const std::pair<const wchar_t*, const wchar_t*> refusals[] = {
      {L"Key", L"i2"},     {L"Shortcut", L"Ctrl+Nothing"}, {L"Visibility", L"9"},
      {L"Indent", L"far"}, {L"Value", L"perhaps"},         {L"ForeColor", L"#12"}};
  // Each refused text must be named in the message, and the box must return to the value it showed
  // before. The key "i2" is refused because the second item already has it.
  for (const auto& [property, text] : refusals) {
    const std::wstring old = page.Shown(property);
    page.Set(property, text);
    EXPECT_EQ(page.Text(IDC_REFUSAL), L'"' + std::wstring(text) + L"\" was refused for " + property + L'.');
    EXPECT_EQ(page.Text(IDC_VALUE), old);
  }
  page.Set(L"Shortcut", L"ctrl+k");
  EXPECT_EQ(page.Text(IDC_REFUSAL), L"");

  // The key is still free when it is entered. Only then does another item take it, so the conflict
  // can come to light no earlier than in Apply.
  page.Set(L"Key", L"taken");
  Add(L"taken", CheckDefault);
  page.Set(L"Italic", L"True");
  page.Type(L"Visibility", L"7");
  // Apply reports the refusals in a modal box, so it has to run inside MessageOf, which closes the
  // box. Called directly, it would wait for a user.
  const std::wstring message = MessageOf([&] { page.page->Apply(); }, L"VexoUI");
  EXPECT_NE(message.find(L"Key = taken"), message.npos) << message;
  EXPECT_NE(message.find(L"\"7\" was refused for Visibility."), message.npos) << message;
  // The refused key leaves the old one in place, while the edits of Bold and Italic reach the
  // control all the same.
  EXPECT_EQ(page.Shown(L"Key"), L"i1");
  EXPECT_TRUE(Item(1).Bool(L"Bold") && Item(1).Bool(L"Italic"));
}

TEST_F(PropertyPages, PagesApplyInTurnAndTouchOnlyWhatWasEdited) {
  const Object tag = SolidPicture(0);
  const Object pear = Add(L"pear", ListItemDefault).Set(L"Tag", tag);
  Add(L"fig", ListItemDefault);
  Add(L"apple", ListItemDefault);
  AddImage(L"red", RGB(255, 0, 0)).Set(L"Tag", 42);
  OpenPage& general = Open(__uuidof(ppMain));
  OpenPage& itemsPage = Open(__uuidof(ppItemsProperty));
  OpenPage& images = Open(__uuidof(ppImageList));
  general.Set(L"Sorted", L"True");
  // No image has this key yet. The images page supplies it and applies last, so the items page has
  // to pass on a key that cannot be found at that moment.
  itemsPage.Set(L"Image", L"ripe");
  // The page still lists pear, fig, apple, so row 2 is apple. The general page sorts the control
  // to apple, fig, pear before the items page applies, so going by position would remove pear
  // instead.
  itemsPage.SelectItem(2);
  itemsPage.Press(IDC_REMOVE);
  images.Set(L"Key", L"ripe");
  for (OpenPage* page : {&general, &itemsPage, &images}) page->page->Apply();

  EXPECT_EQ(All(items, L"Key"), (Texts{L"fig", L"pear"}));
  EXPECT_EQ(pear.Text(L"Image"), L"ripe");
  // The item must be the same object with the same tag, which shows that Apply edits the items in
  // place and does not build them anew.
  EXPECT_TRUE(Item(2) == pear && pear[L"Tag"] == tag);
  EXPECT_EQ(ui[L"ListImages"].Item(L"ripe").Int(L"Tag"), 42);

  // Out of order, although the control is sorted.
  pear.Set(L"Index", 1);
  // Showing the page again makes it take up the new order, in which pear comes first and fig
  // second.
  itemsPage.page->Show(SW_HIDE);
  itemsPage.page->Show(SW_SHOW);
  itemsPage.SelectItem(0);
  EXPECT_EQ(itemsPage.Shown(L"Key"), L"pear");
  itemsPage.Set(L"Bold", L"True");
  itemsPage.page->Apply();
  EXPECT_TRUE(pear.Bool(L"Bold"));
}

TEST_F(PropertyPages, TakesATabFromItsFrameWhileItHasTheFocus) {
  OpenPage& general = Open(__uuidof(ppMain));
  const auto offerTab = [&] {
    // The message is addressed to the window that has the focus at the time of the call, so the
    // same lambda gives a different answer after SetFocus.
    MSG offered{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    return general.page->TranslateAccelerator(&offered);
  };
  EXPECT_EQ(offerTab(), S_FALSE);
  SetFocus(general.Child(IDC_PROPERTIES));
  EXPECT_EQ(offerTab(), S_OK);
  // The focus ends up in the edit box, whose parent is IDC_VALUE, so the parent is compared.
  EXPECT_EQ(GetParent(GetFocus()), general.Child(IDC_VALUE));
}

// Opens the frame by the verb, makes the back colour red, and leaves the focus on OK for `lastKey`.
void EditByKeyboard(IUnknown* control, int lastKey) {
  // The frame is found through the focus and not by a title, as it can be either the container's
  // or the system's.
  const auto frame = [] { return GetAncestor(GetFocus(), GA_ROOT); };
  const auto focusIn = [&](int id) {
    // The id is copied because the returned lambda outlives the parameter, while `frame` can be
    // captured by reference, since it lives until RunModal returns.
    return [&, id] { return GetFocus() && modAPI::IsWithin(GetFocus(), Descendant(frame(), id)); };
  };
  // Reads the second column of the first row, the one that Home selects. Typing 255 sets only the
  // low byte of the colour, which is red, so the row then shows #FF0000.
  const auto firstValue = [&] {
    wchar_t text[32] = L"";
    ListView_GetItemText(Descendant(frame(), IDC_PROPERTIES), 0, 1, text, std::size(text));
    return std::wstring(text);
  };
  RunModal(
      [&] { Query<IOleObject>(control)->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, nullptr, nullptr); },
      {{[&] { return IsWindowVisible(Descendant(frame(), IDC_PROPERTIES)); },
        [] { keyboard::Press('P', shAlt); }},
       {focusIn(IDC_PROPERTIES), [] { keyboard::Press(VK_HOME); }},
       {{}, [] { keyboard::Press(VK_TAB); }},
       {focusIn(IDC_VALUE), [] { keyboard::Type(L"255"); }},
       {{}, [] { keyboard::Press(VK_RETURN); }},
       {[&] { return firstValue() == L"#FF0000"; }, [] { keyboard::Press(VK_TAB); }},
       {focusIn(IDC_COLOR), [] { keyboard::Press(VK_TAB); }},
       {focusIn(IDOK), [=] { keyboard::Press(lastKey); }}});
}

TEST_F(PropertyPages, PropertiesVerbOpensTheContainersFrameOrElseTheSystems) {
  // Escape has to drop the edit and Return has to carry it out, so the two runs differ only in the
  // last key.
  EditByKeyboard(site->Unknown(), VK_ESCAPE);
  EXPECT_NE(ui.Color(L"BackColor"), RGB(255, 0, 0));
  EditByKeyboard(site->Unknown(), VK_RETURN);
  EXPECT_EQ(ui.Color(L"BackColor"), RGB(255, 0, 0));

  formOptions.HasPropertyFrame = false;
  // A new form starts without the red colour from the run above, so the last check can tell
  // whether Escape dropped the edit.
  Reopen();
  EditByKeyboard(site->Unknown(), VK_ESCAPE);
  EXPECT_NE(ui.Color(L"BackColor"), RGB(255, 0, 0));
}

TEST_F(PropertyPages, AboutBoxShowsNameAndVersionAtDesignTimeOnly) {
  const std::wstring text = MessageOf([&] { ui.Call(L"AboutBox"); }, L"About VexoUI");
  EXPECT_NE(text.find(L"Tarnel VexoUI 1.1"), text.npos) << text;
  formOptions.DesignMode = false;
  Reopen();
  ui.Call(L"AboutBox");  // a box would keep this from returning
}

TEST_F(PropertyPages, SaysSoWhenTheSupportLibraryIsMissing) {
  // Checks first that the notice is absent while the library is registered, so that finding it
  // later means something.
  EXPECT_EQ(TextIn(Open(__uuidof(ppMain)).frame->Handle()).find(L"not registered"), std::wstring::npos);
  const HMODULE library = GetModuleHandleW(L"Morrowkit.ocx");
  const auto call = [&](const char* name) {
    return std::bit_cast<HRESULT(WINAPI*)()>(GetProcAddress(library, name))();
  };
  ASSERT_EQ(call("DllUnregisterServer"), S_OK);
  OpenPage& page = Open(__uuidof(ppItemsProperty));
  // Called without a helper to close a box, so it has to return by itself while the library is not
  // registered.
  ui.Call(L"AboutBox");
  // The registration outlives the test, so it is restored before the results are checked.
  ASSERT_EQ(call("DllRegisterServer"), S_OK);

  EXPECT_NE(TextIn(page.frame->Handle()).find(L"Morrowkit.ocx, which is not registered"), std::wstring::npos);
  // Even without the support library the page has to answer its frame in the normal way: Apply
  // succeeds, nothing is dirty and its own interface is still there.
  EXPECT_EQ(page.page->Apply(), S_OK);
  EXPECT_EQ(page.page->IsPageDirty(), S_FALSE);
  EXPECT_TRUE(Query<_ppItemsProperty>(page.page.Get()));
}

}  // namespace
}  // namespace vexo
