/*
 * Turns captions, numbers and key-table rows into the words and key names given to the
 * accessibility layer. ControlName joins a template's words with the caption a control shows now,
 * tidied by WithoutMnemonic, WithoutPadding and SpokenNumber. KeyOfCommand finds a command's key
 * and spells it like "Ctrl+Q"; BindingOfKey reads that spelling and rewrites it in the bus's form,
 * so the prefixes written in RowKey and those listed in BindingOfKey must stay alike. Nothing is
 * remembered between calls.
 */
#include "platform/base/accessible_words.h"

#include "platform/base/key_input.h"

#include <cctype>

namespace platform {
namespace {

// A loose test by characters, not a parse: "-1.5e-3" passes, while "+5" and "e5" fail on their
// first character.
bool IsNumber(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' &&
            c != 'e' && c != 'E')
            return false;
    return std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' ||
           text.front() == '.';
}

std::string KeyName(std::uint16_t key) {
    // Function keys go first: their codes overlap ASCII letters (VK_F1 is 0x70, "p"), which the
    // isalnum test below would accept.
    if (key >= VK_F1 && key <= VK_F12)
        return std::string("F") + std::to_string(key - VK_F1 + 1);
    switch (key) {
    case VK_RETURN:
        return "Enter";
    case VK_ESCAPE:
        return "Esc";
    case VK_DELETE:
        return "Delete";
    case VK_SPACE:
        return "Space";
    case VK_TAB:
        return "Tab";
    case VK_BACK:
        return "Backspace";
    }
    if (key < 128 && std::isalnum(key))
        return std::string(1, static_cast<char>(key));
    return {};
}

std::string RowKey(const KeyTableRow& row) {
    if (row.kind == KeyRowKind::Character) {
        // Codes outside printable ASCII get no name; the empty result makes KeyOfCommand go on to
        // the next row.
        if (row.key < 32 || row.key > 126)
            return {};
        // A letter is the key it is typed with.
        return std::string(1, static_cast<char>(std::toupper(row.key)));
    }
    std::string name = KeyName(row.key);
    if (name.empty())
        return {};
    std::string held;
    if (row.modifiers & KEY_CTRL)
        held += "Ctrl+";
    if (row.modifiers & KEY_ALT)
        held += "Alt+";
    if (row.modifiers & KEY_SHIFT)
        held += "Shift+";
    return held + name;
}

// The names the bus gives the keys that are not letters or digits.
std::string_view KeySymbol(std::string_view key) {
    static const struct {
        std::string_view key, symbol;
    } kSymbols[] = {
        {"Enter", "Return"}, {"Esc", "Escape"},  {"Space", "space"},  {"Backspace", "BackSpace"},
        {"+", "plus"},       {"-", "minus"},     {"*", "asterisk"},   {"/", "slash"},
        {".", "period"},     {"(", "parenleft"}, {")", "parenright"}, {"=", "equal"},
        {"%", "percent"},
    };
    for (const auto& each : kSymbols)
        if (each.key == key)
            return each.symbol;
    // Names not listed, such as "F5", "Tab" or a letter, serve as they are; the view then points
    // into the caller's string.
    return key;
}

} // namespace

// Takes prefixes off the front until none fits, then writes what is left: "Ctrl+Shift+F5" leaves
// "F5", "Ctrl+Q" leaves "Q", written as "q", and "Ctrl++" leaves "+", written as "plus".
std::string BindingOfKey(std::string_view key) {
    static const struct {
        std::string_view held, written;
    } kHeld[] = {{"Ctrl+", "<Control>"}, {"Alt+", "<Alt>"}, {"Shift+", "<Shift>"}};
    std::string binding;
    // A lone "+" is the key itself; "Ctrl++" holds Ctrl with it.
    for (bool found = true; found && key.size() > 1;) {
        found = false;
        for (const auto& each : kHeld)
            if (key.substr(0, each.held.size()) == each.held && key.size() > each.held.size()) {
                binding += each.written;
                key.remove_prefix(each.held.size());
                found = true;
            }
    }
    if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0])))
        return binding + static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    return key.empty() ? binding : binding + std::string(KeySymbol(key));
}

std::string WithoutMnemonic(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the mark and copies what follows, whatever it is: "&Save" gives "Save" and "A &&
        // B" gives "A & B"; a "&" at the very end is dropped.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        out += caption[i];
    }
    return out;
}

char MnemonicLetter(std::string_view caption) {
    // Stops before the last character, where a "&" has no letter after it. "R&&D &Open" passes
    // over the pair and answers "O".
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
        ++i; // "&&" is a plain "&"
    }
    return 0;
}

std::string WithoutPadding(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string SpokenNumber(std::string_view text) {
    std::string number = WithoutPadding(text);
    // Without a point the closing zeros count, so "100" must come back whole.
    if (!IsNumber(number) || number.find('.') == std::string::npos)
        return number;
    std::size_t exponent = number.find_first_of("eE");
    std::string mantissa = number.substr(0, exponent);
    std::string rest = exponent == std::string::npos ? "" : number.substr(exponent);
    // Zeros go first, then a point left bare: "2.500" becomes "2.5", and "3.000e5" is cut to "3"
    // before "e5" is put back.
    while (!mantissa.empty() && mantissa.back() == '0')
        mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.')
        mantissa.pop_back();
    return mantissa + rest;
}

std::string ControlName(const ControlAccess* access, std::string_view template_caption,
                        std::string_view caption) {
    std::string shown = WithoutMnemonic(caption);
    if (!access || !access->name)
        return WithoutPadding(shown);
    std::string name = access->name;
    // Compared raw, marks included: while the caption is still the template's, the name needs
    // nothing from it.
    if (caption == template_caption)
        return name;
    switch (access->caption) {
    case AccessibleCaption::Ignored:
        return name;
    case AccessibleCaption::Replaces:
        return WithoutPadding(shown).empty() ? name : WithoutPadding(shown);
    case AccessibleCaption::Value:
        // With the name "Speed", a caption of "2.50" gives "Speed, 2.5"; one that is no number
        // leaves "Speed".
        return IsNumber(WithoutPadding(shown)) ? name + ", " + SpokenNumber(shown) : name;
    }
    return name;
}

std::string KeyOfCommand(const KeyTable* const* tables, int count, std::uint16_t command) {
    // The first key found that needs Shift, kept in case no plain one turns up: Shift+F3 ahead of
    // F3 still gives "F3", even when F3 stands in a later table.
    std::string shifted;
    for (int t = 0; t < count; ++t) {
        if (!tables[t])
            continue;
        for (int i = 0; i < tables[t]->count; ++i) {
            const KeyTableRow& row = tables[t]->rows[i];
            if (row.command != command)
                continue;
            std::string key = RowKey(row);
            if (key.empty())
                continue;
            // A Character row is not held back, since RowKey leaves its modifiers out of the name.
            if (row.kind == KeyRowKind::Key && (row.modifiers & KEY_SHIFT)) {
                if (shifted.empty())
                    shifted = key;
                continue;
            }
            return key;
        }
    }
    return shifted;
}

} // namespace platform
