// Inside platform/ only: the viewer's built-in page on using help.
#pragma once

namespace platform {

extern const char* const kHelpOnHelpPage; // HTML, UTF-8

} // namespace platform
