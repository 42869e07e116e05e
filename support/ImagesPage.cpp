// The images, with the size and the mask that they share.

#include "support/Classes.h"
#include "support/ListView.h"
#include "support/Page.h"
#include "support/Resources.h"

namespace vexo::support {
namespace {

// Empty when the user cancels.
std::vector<std::wstring> AskForPictureFiles(HWND owner) {
  // Large, because a selection of many files returns all their names in this one buffer.
  std::wstring names(UNICODE_STRING_MAX_CHARS, L'\0');
  OPENFILENAMEW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  request.lpstrTitle = L"Add Images";
  request.lpstrFilter = L"Pictures\0*.bmp;*.ico;*.cur;*.gif;*.jpg;*.jpeg;*.wmf;*.emf\0All files\0*.*\0";
  request.lpstrFile = names.data();
  // One less than the buffer, so that its last character stays zero and ends the scan below.
  request.nMaxFile = names.size() - 1;
  request.Flags =
      OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameW(&request)) return {};

  // One file comes as its path; several come as their folder followed by their names.
  std::wstring folder = names.c_str();
  // For C:\a\b.bmp the offset is 5, inside the path of 10 characters. For several files the string
  // ends after C:\a, at 4, and the names start beyond it.
  if (request.nFileOffset < folder.size()) return {folder};
  // The root of a drive already ends in a backslash.
  if (!folder.ends_with(L'\\')) folder += L'\\';
  std::vector<std::wstring> paths;
  // Each name ends in a null, and an empty name ends the list.
  for (const wchar_t* name = &names[request.nFileOffset]; *name; name += wcslen(name) + 1) {
    paths.push_back(folder + name);
  }
  return paths;
}

class ImagesPage final : public Page {
 public:
  ImagesPage() : Page(__uuidof(ListImagesPage), L"ImagesPage") {}

 private:
  HWND List() const { return Child(IDC_MEMBERS); }
  // Rows count from 0, members from 1.
  LateBound ImageAt(int row) const { return MemberAt(mImages, row + 1); }

  std::wstring LabelOf(int row) const {
    const std::wstring key = ImageAt(row).GetText(L"Key").value_or(L"");
    // Row 2 with the key "open" reads "3: open"; without a key it is just "3".
    return std::to_wstring(row + 1) + (key.empty() ? key : L": " + key);
  }

  void Follow(Draft& draft, const LateBound&) override { mImages = draft.Follow(L"ListImages"); }

  void Fill() override {
    // A duplicate, for the control replaces its list as it likes.
    const auto handle = reinterpret_cast<HIMAGELIST>(Edits()->Copy().GetInt(L"hImageList").value_or(0));
    UniqueImageList pictures(handle ? ImageList_Duplicate(handle) : nullptr);
    ListView_DeleteAllItems(List());
    ListView_SetImageList(List(), pictures.get(), LVSIL_NORMAL);
    // The former list is let go only now that the view has been given the new one.
    mPictures = std::move(pictures);

    const int count = CountOf(mImages);
    // The row number serves as the image index too, so the pictures must come in the order of the
    // members.
    for (int row = 0; row < count; ++row) InsertRow(List(), row, LabelOf(row), row);
    // Keeps the position after a removal: with row 3 gone from four images, row 2 is selected. An
    // empty list gives 0, not -1.
    mRow = std::max(std::min(mRow, count - 1), 0);
    SelectRow(List(), mRow);
    EnableButton(IDC_REMOVE, count > 0);
    ShowCurrent();
  }

  void ShowCurrent() {
    // One editor shows three objects together: the properties of the image, the image size from
    // the control, and those of the collection, which hold for all images.
    std::vector<Property> properties = PropertiesOf(ImageAt(mRow));
    std::ranges::copy_if(PropertiesOf(Edits()->Copy()), std::back_inserter(properties), IsImageSize);
    std::ranges::copy(PropertiesOf(mImages), std::back_inserter(properties));
    Editor().Show(std::move(properties));
  }

  void OnAssigned() override { SetCellText(List(), mRow, 0, LabelOf(mRow)); }

  void OnMembers(Notification notification) override {
    if (const auto row = NewlySelectedRow(notification)) {
      // Must precede the change of mRow: a pending value belongs to the image that is being left,
      // and OnAssigned relabels the row that mRow names.
      Editor().Commit();
      mRow = *row;
      ShowCurrent();
    }
  }

  void OnClick(int button) override {
    if (button == IDC_ADD) AddFiles();
    if (button == IDC_REMOVE) Edits()->Remove(mImages, ImageAt(mRow));
    Refill();
  }

  void AddFiles() {
    const std::vector<std::wstring> paths = AskForPictureFiles(GetAncestor(List(), GA_ROOT));
    // The file dialog dispatches messages while it is open, so the draft is checked again once it
    // has closed.
    if (!Edits()) return;
    std::wstring refused;
    for (const std::wstring& path : paths) {
      // Without a backslash rfind gives npos, and adding 1 wraps to 0, which keeps the whole
      // string.
      const std::wstring name = path.substr(path.rfind(L'\\') + 1);
      if (const LateBound image = Edits()->Add(mImages, {0, L"", path}, name)) {
        // After several files the selection ends on the last one accepted. A file that adds
        // several images selects the first of them.
        mRow = IndexOf(image) - 1;
      } else {
        // Refused files are gathered into one message and do not keep the others from being added.
        refused += (refused.empty() ? L"Refused as an image: " : L", ") + name;
      }
    }
    ShowRefusal(refused);
  }

  LateBound mImages;
  UniqueImageList mPictures;
  int mRow = 0;
};

}  // namespace

ComPtr<IUnknown> CreateImagesPage() { return Make<ImagesPage>()->Identity(); }

}  // namespace vexo::support
