// The resources a program hands the platform at its start: its dialog templates, menus,
// key tables and icons, which the platform then finds by their numbers. The platform
// holds no program's resources of its own, so it serves the calculator and the installer
// alike.
//
// Contract of UseResources:
// - Before the first call no number is known: every lookup by number fails as for a
//   number no program has: CreateDialog, LoadAccelerators and LoadIcon give null,
//   DialogBox -1, and a window's menu or an icon control's picture is left out.
// - Each call adds one program's set after those handed before. A process that shows
//   windows of both programs (the platform's own tests, the demo) hands both; where two
//   sets have a record of the same number the one handed first wins, so what was found
//   once is found again (and handing the same set again changes nothing).
// - The platform keeps the set's address, not a copy: the set, its lists and the records
//   they point at must outlive every window and lookup made from them (the programs' sets
//   are constants).
// - Call it from the thread of the windows, before the first window is made.
#pragma once

#include "platform/base/template_types.h"

#include <cstdint>
#include <span>

namespace platform {

// Lists of the records, each carrying its own number (the id field); null entries are
// passed over.
struct ProgramResources {
    std::span<const DialogTemplate* const> dialogs;
    std::span<const MenuTemplate* const> menus;
    std::span<const KeyTable* const> key_tables;
    std::span<const IconImage* const> icons;
};

void UseResources(const ProgramResources& resources);

// The record of the number in one list, or null: how the lookups below search each set,
// and how a test looks a record up in a program's set without handing it over.
template <typename Record>
const Record* FindResource(std::span<const Record* const> records, std::uint16_t id) {
    for (const Record* record : records)
        if (record && record->id == id)
            return record;
    return nullptr;
}

// The record of the number among the sets handed over, or null.
const DialogTemplate* FindDialogTemplate(std::uint16_t id);
const MenuTemplate* FindMenuTemplate(std::uint16_t id);
const KeyTable* FindKeyTable(std::uint16_t id);
const IconImage* FindIconImage(std::uint16_t id);

} // namespace platform
