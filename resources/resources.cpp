// The resources by number.
#include "resources/resources.h"

#include "resources/icon_pictures.h"
#include "resources/resource_ids.h"
#include "resources/templates.h"

namespace resources {

// Each kind has its own lookup, so a number counts only within its kind: 502 finds a picture in
// FindIconImage but gives null here. The result points to a static object, which the caller must
// not free.
const platform::DialogTemplate* FindDialogTemplate(std::uint16_t id) {
    switch (id) {
    case kKeypadDialog:
        return &kKeypadTemplate;
    case kProgramKeyDialog:
        return &kProgramKeyTemplate;
    case kAboutDialog:
        return &kAboutTemplate;
    case kBannerDialog:
        return &kBannerTemplate;
    case kInstallDialog:
        return &kInstallTemplate;
    }
    return nullptr;
}

const platform::MenuTemplate* FindMenuTemplate(std::uint16_t id) {
    switch (id) {
    case kKeypadMenu:
        return &kKeypadMenuTemplate;
    case kProgramKeyMenu:
        return &kProgramKeyMenuTemplate;
    }
    return nullptr;
}

// 509 is the table for the layout with the extra function keys, 510 the one for the compact
// layout.
const platform::KeyTable* FindKeyTable(std::uint16_t id) {
    switch (id) {
    case kKeyTableExtraKeys:
        return &kKeyTable509;
    case kKeyTableCompact:
        return &kKeyTable510;
    }
    return nullptr;
}

const platform::IconImage* FindIconImage(std::uint16_t id) {
    // Static, so that the returned pointer stays valid after the call. These records are separate
    // objects from those in program_resources.cpp, so compare icons by number, not by address.
    static const platform::IconImage kProgram{kProgramIcon, kCalculatorIcon};
    static const platform::IconImage kInstaller{kInstallIcon, kInstallerIcon};
    switch (id) {
    case kProgramIcon:
        return &kProgram;
    case kInstallIcon:
        return &kInstaller;
    }
    return nullptr;
}

} // namespace resources
