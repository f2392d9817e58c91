// The pictures of the program icons, as XPM text.
#pragma once

namespace resources {

extern const char* const kCalculatorIcon[];
extern const char* const kInstallerIcon[];

} // namespace resources
