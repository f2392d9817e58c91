// The protocol's numbers beside the platform's: one table for each kind of number.
#include "platform/desktop/instance_numbers.h"

#include "platform/window/placement.h"
#include "platform/window/window.h"

#include <span>

namespace platform {

namespace {

// One number on both sides. The wire values are written out as digits, so they stay the same when
// a platform constant changes.
struct WireNumber {
    long ours;
    long wire;
};

constexpr WireNumber kZOrders[] = {
    {HWND_TOP, 0}, {HWND_BOTTOM, 1}, {HWND_TOPMOST, 2}, {HWND_NOTOPMOST, 3}};
constexpr WireNumber kPlacementFlags[] = {
    {SWP_NOSIZE, 0x01},       {SWP_NOMOVE, 0x02},     {SWP_NOZORDER, 0x04},  {SWP_NOACTIVATE, 0x08},
    {SWP_FRAMECHANGED, 0x10}, {SWP_SHOWWINDOW, 0x20}, {SWP_HIDEWINDOW, 0x40}};
constexpr WireNumber kShowCommands[] = {
    {SW_HIDE, 0},    {SW_SHOWNORMAL, 1}, {SW_SHOWMINIMIZED, 2},   {SW_SHOW, 3},
    {SW_RESTORE, 4}, {SW_MINIMIZE, 6},   {SW_SHOWMINNOACTIVE, 7}, {SW_SHOWNOACTIVATE, 8}};

// Looks a number up in either direction. The first match wins, so a number may stand only once in
// each column. One without an entry gives nullopt, as the wire's show command 5 does.
std::optional<long> Find(std::span<const WireNumber> table, long number, bool to_wire) {
    for (const WireNumber& entry : table)
        if ((to_wire ? entry.ours : entry.wire) == number)
            return to_wire ? entry.wire : entry.ours;
    return std::nullopt;
}

// Flag by flag; a bit the other side has no flag for makes the whole set unknown.
std::optional<long> Bits(long number, bool to_wire) {
    // Each known bit is moved to the result and cleared from the number, so what remains is
    // unknown. From the wire, 0x21 becomes SWP_NOSIZE and SWP_SHOWWINDOW with 0 left; 0x81 leaves
    // 0x80 and gives nullopt. An empty set is valid and stays 0.
    long translated = 0;
    for (const WireNumber& entry : kPlacementFlags) {
        const long from = to_wire ? entry.ours : entry.wire;
        if (number & from) {
            translated |= to_wire ? entry.wire : entry.ours;
            number &= ~from;
        }
    }
    return number == 0 ? std::optional<long>(translated) : std::nullopt;
}

// Changes the type only; an unknown number stays nullopt instead of turning into 0.
template <typename T> std::optional<T> As(std::optional<long> number) {
    return number ? std::optional<T>(static_cast<T>(*number)) : std::nullopt;
}

} // namespace

std::optional<long> ZOrderToWire(int insert_after) {
    return Find(kZOrders, insert_after, true);
}
std::optional<long> PlacementFlagsToWire(unsigned flags) {
    return Bits(static_cast<long>(flags), true);
}
std::optional<long> ShowCommandToWire(int command) {
    return Find(kShowCommands, command, true);
}

std::optional<int> ZOrderFromWire(long number) {
    return As<int>(Find(kZOrders, number, false));
}
std::optional<unsigned> PlacementFlagsFromWire(long number) {
    // A negative number is no set of flags and is refused before its bits are looked at.
    return number < 0 ? std::nullopt : As<unsigned>(Bits(number, false));
}
std::optional<int> ShowCommandFromWire(long number) {
    return As<int>(Find(kShowCommands, number, false));
}

} // namespace platform
