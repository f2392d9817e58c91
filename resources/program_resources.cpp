// The records of each program's resources, listed by program.
#include "resources/program_resources.h"

#include "resources/icon_pictures.h"
#include "resources/resource_ids.h"
#include "resources/templates.h"

namespace resources {
namespace {

using platform::DialogTemplate;
using platform::IconImage;
using platform::KeyTable;
using platform::MenuTemplate;

// Each record joins an icon's number to its picture. It stands at namespace scope because the icon
// lists below hold its address, which must be a compile-time constant.
constexpr IconImage kCalculatorIconImage{kProgramIcon, kCalculatorIcon};
constexpr IconImage kInstallerIconImage{kInstallIcon, kInstallerIcon};

// Only addresses are stored, so the list can be constexpr although the templates are defined in
// other files.
constexpr const DialogTemplate* kCalculatorDialogs[] = {
    &kKeypadTemplate, &kProgramKeyTemplate, &kAboutTemplate, &kBannerTemplate, &kStripTemplate};
constexpr const MenuTemplate* kCalculatorMenus[] = {&kKeypadMenuTemplate, &kProgramKeyMenuTemplate};
constexpr const KeyTable* kCalculatorKeyTables[] = {&kKeyTable509, &kKeyTable510};
constexpr const IconImage* kCalculatorIcons[] = {&kCalculatorIconImage};

constexpr const DialogTemplate* kInstallerDialogs[] = {&kInstallTemplate};
constexpr const IconImage* kInstallerIcons[] = {&kInstallerIconImage};

} // namespace

// constinit makes the compiler reject any run-time initialisation, so the record is complete
// before main hands it to the platform.
constinit const platform::ProgramResources kCalculatorResources = {
    kCalculatorDialogs, kCalculatorMenus, kCalculatorKeyTables, kCalculatorIcons};

// The empty braces stand for no menus and no key tables.
constinit const platform::ProgramResources kInstallerResources = {
    kInstallerDialogs, {}, {}, kInstallerIcons};

} // namespace resources
