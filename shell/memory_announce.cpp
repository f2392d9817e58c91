/*
 * Tells a screen reader a memory's value by way of that memory's recall button. AnnounceMemory
 * reads the value from the calculator, so it has to run after the command has been carried out; a
 * command that neither adds to a memory nor clears one returns without a word.
 */
#include "shell/memory_announce.h"

#include "platform/base/accessible_words.h"
#include "platform/controls/announce.h"
#include "platform/window/window.h"
#include "shell/keypad_shell.h"

namespace shell {

std::string MemoryWords(int memory, double value, const core::ValueCaptionFormat& format) {
    return "Memory " + std::to_string(memory) + ", " +
           platform::SpokenNumber(core::FormatWithCaption(format, value));
}

void AnnounceMemory(KeypadShell& shell, core::CalcCommand command) {
    int memory = 0;
    switch (command) {
    case core::kCmdMemory1Add:
    case core::kCmdMemory1Clear:
        memory = 1;
        break;
    case core::kCmdMemory2Add:
    case core::kCmdMemory2Clear:
        memory = 2;
        break;
    default:
        return;
    }
    const core::Memories& held = shell.calculator.memories;
    // The number chosen above picks both button and value: kCmdMemory2Clear gives 2, hence the
    // recall button of memory 2 and the value in Memory2.
    const int button = memory == 1 ? core::kCmdMemory1Recall : core::kCmdMemory2Recall;
    platform::Announce(platform::GetDlgItem(shell.window, static_cast<std::uint16_t>(button)),
                       MemoryWords(memory, memory == 1 ? held.Memory1 : held.Memory2,
                                   shell.calculator.caption_format));
}

} // namespace shell
