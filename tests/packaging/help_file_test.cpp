// The help file is the reference: every menu and item of the keypad window's menu bar is
// described there by its name, and so are the files the calculator writes beside its
// settings, the program-set format and the bound on one key press.
#include "resources/templates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string HelpText() {
    std::ifstream in(QUORVANE_HELP_FILE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "Save tape &as..." as the menu shows it: "Save tape as...", without the key after "\t".
std::string Shown(const char* text) {
    std::string shown;
    for (const char* at = text; *at != '\0' && *at != '\t'; ++at) {
        if (*at != '&') {
            shown += *at;
        }
    }
    return shown;
}

TEST(HelpFile, DescribesEveryItemOfTheKeypadMenus) {
    const std::string help = HelpText();
    ASSERT_FALSE(help.empty()) << QUORVANE_HELP_FILE;
    const platform::MenuTemplate& menu = resources::kKeypadMenuTemplate;
    for (int i = 0; i < menu.count; ++i) {
        std::string name = Shown(menu.items[i].text);
        if (name.empty() || name.find_first_not_of("0123456789") == std::string::npos) {
            continue; // separators; the precisions, described as "8 to 15"
        }
        // A menu's title heads its part; an item is named in bold, with or without its "...".
        std::string without_dots = name.substr(0, name.find("..."));
        bool described = help.find("<b>" + name + "</b>") != std::string::npos ||
                         help.find("<b>" + without_dots + "</b>") != std::string::npos ||
                         help.find("<h3>" + name + "</h3>") != std::string::npos;
        EXPECT_TRUE(described) << name;
    }
}

TEST(HelpFile, DescribesTheTapeFileProgramSetsAndTheBoundOnAPress) {
    const std::string help = HelpText();
    for (const char* said : {"<b>QUORVANE.TAP</b>", "<b>[Program keys]</b>",
                             "Fn1 name=", "\"Fn1 stopped after 10,000,000 commands\"",
                             "Only keys pressed while recording count"}) {
        EXPECT_NE(help.find(said), std::string::npos) << said;
    }
}

} // namespace
