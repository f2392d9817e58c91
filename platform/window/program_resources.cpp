// The sets of resources the program handed over, searched in the order handed.
#include "platform/window/program_resources.h"

#include <vector>

namespace platform {
namespace {

// A static inside the function is built on first use, so the list is ready even for a call made
// while other files' statics are being set up.
std::vector<const ProgramResources*>& HandedSets() {
    static std::vector<const ProgramResources*> sets;
    return sets;
}

// The member pointer picks which list of each set to search. The order of handing decides ties: if
// two sets hold a menu 5, the first one's is answered.
template <typename Record>
const Record* FindHanded(std::span<const Record* const> ProgramResources::*list, std::uint16_t id) {
    for (const ProgramResources* set : HandedSets())
        if (const Record* record = FindResource(set->*list, id))
            return record;
    return nullptr;
}

} // namespace

void UseResources(const ProgramResources& resources) {
    HandedSets().push_back(&resources);
}

const DialogTemplate* FindDialogTemplate(std::uint16_t id) {
    return FindHanded(&ProgramResources::dialogs, id);
}

const MenuTemplate* FindMenuTemplate(std::uint16_t id) {
    return FindHanded(&ProgramResources::menus, id);
}

const KeyTable* FindKeyTable(std::uint16_t id) {
    return FindHanded(&ProgramResources::key_tables, id);
}

const IconImage* FindIconImage(std::uint16_t id) {
    return FindHanded(&ProgramResources::icons, id);
}

} // namespace platform
