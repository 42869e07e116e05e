// The built file as the system sees it: registration, unloading, imports, resources and type library.

#include <comcat.h>
#include <objsafe.h>

#include "framework/Text.h"
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

using Library = UniqueHandle<HMODULE, FreeLibrary>;

// The key stays null if it cannot be opened. The temporary closes it at the end of the statement.
bool HasKey(const std::wstring& path) {
  HKEY key = nullptr;
  RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key);
  return UniqueKey(key) != nullptr;
}

// Reads text values only, and the key's default value if no name is given. A missing key or value
// yields an empty string. The size is in bytes, not characters.
std::wstring Entry(const std::wstring& path, const wchar_t* name = nullptr) {
  wchar_t text[1024] = L"";
  DWORD size = sizeof text;
  RegGetValueW(HKEY_CLASSES_ROOT, path.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size);
  return text;
}

// The function's signature is made from the types of the arguments as they are passed, so these
// must match the export exactly. References such as REFCLSID are passed as pointers.
template <class... Arguments>
HRESULT CallExport(const Library& library, const char* name, Arguments... arguments) {
  return std::bit_cast<HRESULT(WINAPI*)(Arguments...)>(GetProcAddress(library.get(), name))(arguments...);
}

// The tests work on the file that the registry names for the control's class, so the control has
// to be registered before they run. That path leads to the loaded module and to its type library.
class Server : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(module);
    // REGKIND_NONE loads the library without registering it, which would alter the very keys that
    // the tests compare.
    ASSERT_EQ(LoadTypeLibEx(path.c_str(), REGKIND_NONE, &types), S_OK);
  }

  ComPtr<ITypeInfo> Type(REFGUID guid) const {
    ComPtr<ITypeInfo> info;
    types->GetTypeInfoOfGuid(guid, &info);
    return info;
  }

  // Copies the attributes, so that the borrowed structure can be given back at once. `info` must
  // not be null.
  static TYPEATTR AttributesOf(const ComPtr<ITypeInfo>& info) {
    TYPEATTR* borrowed = nullptr;
    info->GetTypeAttr(&borrowed);
    const TYPEATTR attributes = *borrowed;
    info->ReleaseTypeAttr(borrowed);
    return attributes;
  }

  // Every key that registering could make for the library, its types and the control's names.
  std::vector<std::wstring> KeysPresent() const {
    TLIBATTR* library = nullptr;
    types->GetLibAttr(&library);
    std::vector<std::wstring> keys{L"KytVexoUI.VexoUI", L"KytVexoUI.VexoUI.1",
                                   L"TypeLib\\" + GuidText(library->guid)};
    types->ReleaseTLibAttr(library);
    for (UINT i = 0; i < types->GetTypeInfoCount(); ++i) {
      ComPtr<ITypeInfo> info;
      types->GetTypeInfo(i, &info);
      // The kind of a type is not asked: its id is tried as a class and as an interface, and the
      // names that do not exist are dropped below.
      for (const wchar_t* root : {L"CLSID\\", L"Interface\\"})
        keys.push_back(root + GuidText(AttributesOf(info).guid));
    }
    std::erase_if(keys, std::not_fn(HasKey));
    return keys;
  }

  // The next three members build on each other and are initialized in the order of their
  // declaration: class, path, module.
  const std::wstring classKey = L"CLSID\\" + GuidText(__uuidof(::VexoUI));
  const std::wstring path = Entry(classKey + L"\\InprocServer32");
  const Library module{LoadLibraryW(path.c_str())};
  ComPtr<ITypeLib> types;
};

TEST_F(Server, RegistersAControlAndUnregistersCompletely) {
  const auto registered = KeysPresent();
  EXPECT_EQ(CallExport(module, "DllUnregisterServer"), S_OK);
  EXPECT_EQ(KeysPresent(), std::vector<std::wstring>{});
  // Unregistering succeeds even when nothing is registered any more.
  EXPECT_EQ(CallExport(module, "DllUnregisterServer"), S_OK);
  // The other tests find the file through the registry, so the registration has to be back before
  // this one ends.
  ASSERT_EQ(CallExport(module, "DllRegisterServer"), S_OK);
  EXPECT_EQ(KeysPresent(), registered);

  EXPECT_EQ(Entry(L"KytVexoUI.VexoUI\\CurVer"), Entry(classKey + L"\\ProgID"));
  EXPECT_EQ(Entry(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
  // The number is the id of a bitmap resource in the file.
  EXPECT_EQ(Entry(classKey + L"\\ToolboxBitmap32"), path + L", 30000");
  EXPECT_TRUE(HasKey(classKey + L"\\Control"));
  EXPECT_TRUE(HasKey(L"Interface\\" + GuidText(__uuidof(_VexoItem))));
  EXPECT_TRUE(HasKey(L"TypeLib\\" + Entry(classKey + L"\\TypeLib") + L"\\1.1"));
  const std::wstring categories = classKey + L"\\Implemented Categories\\";
  EXPECT_TRUE(HasKey(categories + GuidText(CATID_Control)));
  EXPECT_FALSE(HasKey(categories + GuidText(CATID_SafeForScripting)));
  DWORD status = 0;
  OleRegGetMiscStatus(__uuidof(::VexoUI), DVASPECT_CONTENT, &status);
  EXPECT_TRUE(status & OLEMISC_SETCLIENTSITEFIRST);
}

// On a copy of the file, which no other test has used.
TEST_F(Server, CanUnloadExactlyWhenNothingIsLeft) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(std::size(folder), folder);
  const std::wstring copy = std::wstring(folder) + L"Unloading.ocx";
  ASSERT_TRUE(CopyFileW(path.c_str(), copy.c_str(), FALSE));
  Library own(LoadLibraryW(copy.c_str()));
  const auto canUnload = [&] { return CallExport(own, "DllCanUnloadNow") == S_OK; };
  ComPtr<IClassFactory> factory;
  // The factory held before is released first, so no reference to the library lingers from an
  // earlier call.
  const auto getFactory = [&](CLSID clsid) {
    return CallExport(own, "DllGetClassObject", &clsid, &IID_IClassFactory, factory.ReleaseAndGetAddressOf());
  };
  // Items are made by the control's collection and not by a factory, and a refused request must
  // not keep the library loaded.
  EXPECT_EQ(getFactory(__uuidof(::VexoItem)), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_TRUE(canUnload());

  ASSERT_EQ(getFactory(__uuidof(::VexoUI)), S_OK);
  factory->LockServer(TRUE);
  // Only the lock is left now, and it has to be enough to keep the library. The unlocking needs a
  // new factory.
  factory.Reset();
  EXPECT_FALSE(canUnload());
  getFactory(__uuidof(::VexoUI));
  factory->LockServer(FALSE);

  for (const bool windowless : {true, false}) {
    ComPtr<IUnknown> control;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, &control), S_OK);
    const auto form = ShowForm();
    const auto site =
        form->Add(control.Get(), {.Position = Rect::At({}, 200, 100), .Windowless = windowless});
    // A clock panel and a click set timers and mouse handling to work, which must all have ended
    // when the form is closed.
    site->Automation()[L"VexoItems"].Call(L"Add", 0, L"clock", L"", PanelTime);
    mouse::Click(site->ToScreen({30, 30}));
    form->Close();
  }
  ComPtr<IDispatch> control;
  factory->CreateInstance(nullptr, IID_IDispatch, &control);
  factory.Reset();
  Object item = Object(control.Get())[L"VexoItems"].Call(L"Add");
  // The item is the last reference now, and its code lies in the library, so unloading has to wait
  // for it.
  control.Reset();
  EXPECT_FALSE(canUnload());
  item = {};
  ASSERT_TRUE(canUnload());

  own.reset();
  // The library is gone at this point. A hook or timer that it had left behind would call into
  // freed memory during these steps.
  mouse::MoveAway();
  keyboard::Press(VK_SHIFT);
  LetTimersRun();
  // Windows does not delete a file that is still loaded, so this proves that the library was
  // really unloaded.
  EXPECT_TRUE(DeleteFileW(copy.c_str()));
}

// The platform's own container, which makes the control from the window's title.
TEST_F(Server, IsCreatedPaintedAndDestroyedInAtlAxWin) {
  static const HMODULE atl = LoadLibraryW(L"atl.dll");  // its window class is never unregistered
  ASSERT_TRUE(std::bit_cast<BOOL(WINAPI*)()>(GetProcAddress(atl, "AtlAxWinInit"))());
  const auto getControl =
      std::bit_cast<HRESULT(WINAPI*)(HWND, IUnknown**)>(GetProcAddress(atl, "AtlAxGetControl"));
  const auto form = ShowForm();
  // Counted once the form is shown, so that only the windows of the rounds make a difference.
  const int windows = LiveWindows();
  for (int round = 0; round < 3; ++round) {
    // The class takes the window's title as the name of the control to create.
    UniqueWindow window(CreateWindowW(L"AtlAxWin", kControlProgId, WS_CHILD | WS_VISIBLE, 0, 0, 200, 100,
                                      form->Handle(), nullptr, nullptr, nullptr));
    ComPtr<IUnknown> control;
    ASSERT_EQ(getControl(window.get(), &control), S_OK);
    const Object ui(control.Get());
    ui.Set(L"BackColor", RGB(0, 255, 0));
    Object(ui[L"VexoItems"].Call(L"Add", 0, L"clock", L"", PanelTime)).Set(L"ToolTipText", L"Now");
    Settle();
    // Read from the screen itself, at a point well inside the 200 by 100 of the control.
    EXPECT_EQ(GetPixel(WindowDC(), form->Options().Position.left + 100, form->Options().Position.top + 80),
              RGB(0, 255, 0));
    // `control` and `ui` still hold references here, so the windows have to go with the container
    // and not with the last release.
    window.reset();
    LetTimersRun();
    EXPECT_EQ(LiveWindows(), windows);
  }
}

TEST_F(Server, ImportsSystemLibrariesOnly) {
  constexpr std::string_view kSystem[] = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",
                                          "imm32.dll",    "kernel32.dll", "msvcrt.dll",   "ole32.dll",
                                          "oleaut32.dll", "shell32.dll",  "user32.dll"};
  // The handle of a loaded module is its base address, and the offsets in the headers count from
  // there.
  const auto* base = reinterpret_cast<const char*>(module.get());
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const auto* import = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(
      base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
  // Without this, an empty table would pass the loop below unchecked.
  ASSERT_NE(import->Name, 0u);
  // The table ends with an entry of zeros.
  for (; import->Name; ++import) {
    std::string name = base + import->Name;
    // Linkers write these names in either case, and the list above is in lower case.
    CharLowerA(name.data());
    EXPECT_EQ(std::ranges::count(kSystem, name), 1) << name;
  }
}

TEST_F(Server, HasItsCursorsAndBitmaps) {
  // Cursors and bitmaps are numbered separately, so 1001 can exist as both.
  for (const int id : {1001, 1002}) EXPECT_TRUE(LoadCursorW(module.get(), MAKEINTRESOURCEW(id))) << id;
  for (const int id : {1001, 30000})
    EXPECT_TRUE(UniqueBitmap(LoadBitmapW(module.get(), MAKEINTRESOURCEW(id)))) << id;
}

TEST_F(Server, KeepsTheDispatchIdsThatHostsAreBoundTo) {
  // Interface, member, dispatch id and help text. Compiled hosts store the bare id, so a changed
  // number would make them call another member or none.
  const std::tuple<IID, const wchar_t*, DISPID, const wchar_t*> members[] = {
      {__uuidof(_VexoUI), L"VexoItems", DISPID_VALUE, L"#100"},
      {__uuidof(_VexoUI), L"Caption", DISPID_CAPTION, L"#134"},
      {__uuidof(_VexoUI), L"TabPos", 0x6803007B, L"#170"},
      {__uuidof(_VexoItem), L"GetDataFrom", 0x6003005B, L"#344"},
      {__uuidof(_VexoItems), L"NewEnum", DISPID_NEWENUM, L""},
      {__uuidof(_ListImages), L"Exists", 0x6003000C, L"#407"},
      {__uuidof(__VexoUI), L"AfterDropDown", 17, L"#166"},
      {__uuidof(__VexoUI), L"Error", DISPID_ERROREVENT, L"#123"}};
  for (const auto& [type, name, id, help] : members) {
    BSTR foundName = nullptr, foundHelp = nullptr;
    Type(type)->GetDocumentation(id, &foundName, &foundHelp, nullptr, nullptr);
    // A type library keeps a single spelling for each name, so the case may differ from the one
    // declared here.
    EXPECT_TRUE(EqualIgnoringCase(TextOf(UniqueBstr(foundName).get()), name)) << id;
    EXPECT_EQ(std::wstring(TextOf(UniqueBstr(foundHelp).get())), help);
  }
  EXPECT_EQ(AttributesOf(Type(__uuidof(__VexoUI))).cFuncs, 26);
  EXPECT_EQ(AttributesOf(Type(__uuidof(::VexoUI))).wTypeFlags, TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL);
  // No flag for creation: clients get items from the control only.
  EXPECT_EQ(AttributesOf(Type(__uuidof(::VexoItem))).wTypeFlags, 0);
}

TEST_F(Server, ControlDescribesItsOwnClassAndEvents) {
  // The temporary control is released at the end of this line, and `provider` alone keeps it
  // alive.
  const auto provider = Query<IProvideClassInfo2>(Object::Create(kControlProgId).Dispatch());
  ComPtr<ITypeInfo> info;
  ASSERT_EQ(provider->GetClassInfo(&info), S_OK);
  EXPECT_TRUE(AttributesOf(info).guid == __uuidof(::VexoUI));
  GUID events{};
  // Hosts ask for this id to find the interface through which the control sends its events.
  provider->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events);
  EXPECT_TRUE(events == __uuidof(__VexoUI));
}

}  // namespace
}  // namespace vexo
