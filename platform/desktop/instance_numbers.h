// Inside platform/ only: the numbers the requests to the running copy carry for the
// z-order, the placement flags and the show commands. They are the protocol's own, fixed
// when it was made, so that a copy of one version still understands a copy of another
// whatever numbers the platform gives these names.
#pragma once

#include <optional>

namespace platform {

// The protocol's number of a HWND_ place, a set of SWP_ flags or a SW_ command; nullopt
// for what the protocol has no number for.
std::optional<long> ZOrderToWire(int insert_after);
std::optional<long> PlacementFlagsToWire(unsigned flags);
std::optional<long> ShowCommandToWire(int command);

// The platform's value of a number received; nullopt for a number without a meaning.
std::optional<int> ZOrderFromWire(long number);
std::optional<unsigned> PlacementFlagsFromWire(long number);
std::optional<int> ShowCommandFromWire(long number);

} // namespace platform
