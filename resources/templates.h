// The dialog templates of both programs, each in a file of its own.
#pragma once

#include "platform/base/template_types.h"

namespace resources {

extern const platform::DialogTemplate kKeypadTemplate;     // 501
extern const platform::DialogTemplate kProgramKeyTemplate; // 5039
extern const platform::DialogTemplate kAboutTemplate;      // 512
extern const platform::DialogTemplate kBannerTemplate;     // 112
extern const platform::DialogTemplate kStripTemplate;      // 520
extern const platform::DialogTemplate kInstallTemplate;    // 101

extern const platform::MenuTemplate kKeypadMenuTemplate;     // 507
extern const platform::MenuTemplate kProgramKeyMenuTemplate; // 111

extern const platform::KeyTable kKeyTable509;
extern const platform::KeyTable kKeyTable510;

} // namespace resources
