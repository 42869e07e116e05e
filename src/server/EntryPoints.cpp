// The classes of KytVexoUI.ocx and the functions that it exports.

#include "KytVexoUI.h"
#include "control/PropertyPages.h"
#include "control/VexoUI.h"
#include "framework/Error.h"
#include "framework/Server.h"

namespace vexo {

const wchar_t kProductName[] = L"VexoUI";

namespace {

// The rows of the pages are positional, so they must keep the field order that the first row
// spells out. They stop after Create, which leaves ProgId, IsControl and ToolboxBitmap at their
// defaults.
const ServerClass kClasses[] = {
    {.Clsid = __uuidof(::VexoUI),
     .Description = L"Tarnel VexoUI 1.1",
     .Create = CreateVexoUI,
     .ProgId = L"KytVexoUI.VexoUI",
     .IsControl = true,
     .ToolboxBitmap = 30000},
    {__uuidof(ppMain), L"VexoUI General Property Page", CreateMainPage},
    {__uuidof(ppItemsProperty), L"VexoUI Items Property Page", CreateItemsPage},
    {__uuidof(ppImageList), L"VexoUI Images Property Page", CreateImagesPage},
};

}  // namespace
}  // namespace vexo

// Stands outside the namespace, hence the qualified name.
VEXO_ENTRY_POINTS(vexo::kClasses)
