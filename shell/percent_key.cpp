/*
 * The table and its one row are constants with static storage, so the handle from PercentKeyTable
 * stays valid and is never freed.
 */
#include "shell/percent_key.h"

#include "core/commands.h"
#include "platform/base/template_types.h"

namespace shell {

namespace {

constexpr platform::KeyTableRow kPercentRow{platform::KeyRowKind::Character, 0, '%',
                                            core::kCmdPercent};
constexpr platform::KeyTable kPercentTable{0, &kPercentRow, 1};

} // namespace

platform::KeyTableHandle PercentKeyTable() {
    return &kPercentTable;
}

} // namespace shell
