// The classes of Morrowkit.ocx and the functions that it exports.

#include "Morrowkit.h"
#include "framework/Error.h"
#include "framework/Server.h"
#include "support/Classes.h"

namespace vexo {

const wchar_t kProductName[] = L"Morrowkit";

namespace {

// The pages are not registered as controls, for they have no place in a toolbox.
const ServerClass kClasses[] = {
    {__uuidof(MainPage), L"Morrowkit General Page", support::CreateMainPage, L"Morrowkit.MainPage"},
    {__uuidof(ItemsProperty), L"Morrowkit Items Page", support::CreateItemsPage, L"Morrowkit.ItemsProperty"},
    {__uuidof(ListImagesPage), L"Morrowkit Images Page", support::CreateImagesPage,
     L"Morrowkit.ListImagesPage"},
    {__uuidof(About), L"Morrowkit About Box", support::CreateAbout, L"Morrowkit.About"},
};

}  // namespace
}  // namespace vexo

VEXO_ENTRY_POINTS(vexo::kClasses)
