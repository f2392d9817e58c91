// The two options the calculator answers itself, before it asks for a desktop, so that they
// work in a text console too: --help and --version print to standard output and end the
// program. Every other argument goes on to the platform (-iconic, Qt's options), which
// leaves alone what it does not know, as the calculator always has.
#pragma once

#include <optional>

namespace shell {

// The exit code when the arguments hold --help or --version, answered (0, or 1 when
// standard output did not take the text); nothing otherwise.
std::optional<int> AnswerInformationOption(int argc, char** argv);

} // namespace shell
