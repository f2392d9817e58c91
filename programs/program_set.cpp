/*
 * Turns the function keys into text and back, and compares or applies what was read.
 * ReadProgramSet takes its lines from EachLine; the first bad one fills the fault through Refuse
 * and ends the walk. Good values land in a ProgramSet, whose flags tell a value given as empty
 * from one not given. KeysChangedBySet and ApplyProgramSet rely on those flags, so they must be
 * used only after a read that returned true.
 */
#include "programs/program_set.h"

#include "programs/code_points.h"

#include <cstring>

namespace programs {

namespace {

constexpr std::string_view kSection = "Program keys";
constexpr std::size_t kQuotedLineLimit = 40; // characters of a refused line's text in a message

std::string_view Trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool SameWords(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded, by adding 32 ('F', 70, becomes 'f', 102). Bytes of UTF-8
        // characters must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The key index of "FnN" (is_name false) or "FnN name" (is_name true); -1 for any other.
int KeyOfName(std::string_view key, bool& is_name) {
    for (int index = 0; index < kKeyCount; ++index) {
        // The whole key is compared, so "Fn1" cannot match the start of "Fn10", and "Fn01" or
        // "Fn12" matches nothing. With -1, is_name keeps its old value.
        std::string program_key = "Fn" + std::to_string(index + 1);
        if (SameWords(key, program_key)) {
            is_name = false;
            return index;
        }
        if (SameWords(key, program_key + " name")) {
            is_name = true;
            return index;
        }
    }
    return -1;
}

// A line's header name when it is "[name]"; is_header false otherwise.
std::string_view HeaderOf(std::string_view line, bool& is_header) {
    // The size is tested first because front and back need a line that is not empty. "[]" counts
    // as a header with an empty name.
    is_header = line.size() >= 2 && line.front() == '[' && line.back() == ']';
    return is_header ? Trimmed(line.substr(1, line.size() - 2)) : std::string_view();
}

// The lines of the text, each without its "\n" and a "\r" before it; a byte-order mark at
// the start is not part of the first line.
template <typename Visit> void EachLine(std::string_view text, Visit visit) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    int number = 0;
    while (!text.empty()) {
        // Without a last "\n", find gives npos: substr takes the rest and the text is emptied, so
        // an unended last line is still visited. "a\n" gives one line, not an empty second one.
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!visit(++number, line)) {
            return;
        }
    }
}

// The result is false in every case, so a caller can fill the fault and clear its own result in
// one statement.
bool Refuse(ProgramSetFault& fault, int number, std::string_view line, std::string reason) {
    fault.line = number;
    fault.text = std::string(line.substr(0, CutAtCodePoints(line, kQuotedLineLimit, line.size())));
    for (char& c : fault.text) {
        // The cast matters where char is signed: the bytes of UTF-8 characters would be negative,
        // hence below 0x20, and would be blanked too.
        if (static_cast<unsigned char>(c) < 0x20) {
            c = ' ';
        }
    }
    fault.reason = std::move(reason);
    return false;
}

bool IsComment(std::string_view trimmed) {
    return trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#';
}

} // namespace

bool ReadProgramSet(std::string_view text, ProgramSet& set, ProgramSetFault& fault) {
    // Clears the flags of an earlier read, which would otherwise pass as given by this text.
    set = ProgramSet{};
    bool read = true;
    bool in_section = false;
    EachLine(text, [&](int number, std::string_view line) {
        // The view's length of 2 is needed because the set holds a zero byte, where a plain
        // literal would end. EachLine has removed one "\r" at the line's end, so any left is
        // refused, even in a comment. A zero byte would cut the value short at c_str below.
        if (line.find_first_of(std::string_view("\r\0", 2)) != std::string_view::npos) {
            read = Refuse(fault, number, line, "a line break inside the line");
            return false;
        }
        std::string_view trimmed = Trimmed(line);
        if (IsComment(trimmed)) {
            return true;
        }
        bool is_header = false;
        std::string_view header = HeaderOf(trimmed, is_header);
        if (is_header) {
            in_section = SameWords(header, kSection);
            if (!in_section) {
                read = Refuse(fault, number, line, "a program set holds the [Program keys] only");
            }
            return in_section;
        }
        // The first "=" divides the line, so a program may hold more of them: "Fn1=2+3=" gives the
        // key "Fn1" and the value "2+3=".
        std::size_t equals = trimmed.find('=');
        if (equals == std::string_view::npos) {
            read = Refuse(fault, number, line, "not a key=value line");
            return false;
        }
        if (!in_section) {
            read = Refuse(fault, number, line, "a key before the [Program keys] header");
            return false;
        }
        std::string_view key = Trimmed(trimmed.substr(0, equals));
        std::string_view value = Trimmed(trimmed.substr(equals + 1));
        bool is_name = false;
        int index = KeyOfName(key, is_name);
        if (index < 0) {
            read = Refuse(fault, number, line,
                          std::string("\"").append(key) + "\" is not a key of Fn1 to Fn11");
            return false;
        }
        // Checked before storing, because SetKeyName and SetKeyProgram would shorten a long value
        // without a word.
        std::size_t limit = is_name ? kNameLimit : kProgramLimit;
        if (CodePoints(value) > limit) {
            read = Refuse(fault, number, line,
                          std::string(is_name ? "a name" : "a program") + " holds at most " +
                              std::to_string(limit) + " characters");
            return false;
        }
        // The value is a view into the text with no terminator at its end, so it is copied to get
        // one. A key given twice keeps its later value.
        std::string terminated(value);
        if (is_name) {
            SetKeyName(set.keys[index], terminated.c_str());
            set.name_given[index] = true;
        } else {
            SetKeyProgram(set.keys[index], terminated.c_str());
            set.program_given[index] = true;
        }
        return true;
    });
    return read;
}

bool HoldsProgramKeysAlone(std::string_view text) {
    bool alone = true;
    EachLine(text, [&](int, std::string_view line) {
        bool is_header = false;
        std::string_view header = HeaderOf(Trimmed(line), is_header);
        // Other lines are not judged here: a text of stray words passes, and ReadProgramSet
        // refuses it.
        if (is_header && !SameWords(header, kSection)) {
            alone = false;
        }
        return alone;
    });
    return alone;
}

std::string DescribeFault(const ProgramSetFault& fault) {
    return "Line " + std::to_string(fault.line) + " (" + fault.text + "): " + fault.reason;
}

std::string ProgramSetText(const StoredKeys& keys) {
    std::string text = std::string("[").append(kSection) + "]\n";
    for (int index = 0; index < kKeyCount; ++index) {
        std::string number = std::to_string(index + 1);
        // Empty names and programs get their lines too, so a set read from this text gives all of
        // them, and applying it clears what was empty here.
        text += "Fn" + number + " name=" + keys.keys[index].name + "\n";
        text += "Fn" + number + "=" + keys.keys[index].program + "\n";
    }
    return text;
}

int KeysChangedBySet(const ProgramSet& set, const StoredKeys& keys, bool changed[kKeyCount]) {
    int count = 0;
    for (int index = 0; index < kKeyCount; ++index) {
        const ProgramKey& now = keys.keys[index];
        const ProgramKey& given = set.keys[index];
        // A given empty value counts as a change when the stored one is not empty. A key with both
        // name and program changed counts once.
        changed[index] = (set.name_given[index] && std::strcmp(now.name, given.name) != 0) ||
                         (set.program_given[index] && std::strcmp(now.program, given.program) != 0);
        count += changed[index] ? 1 : 0;
    }
    return count;
}

void ApplyProgramSet(const ProgramSet& set, StoredKeys& keys) {
    for (int index = 0; index < kKeyCount; ++index) {
        // A set of "Fn3=" alone empties the program of Fn3 and leaves its name.
        if (set.name_given[index]) {
            SetKeyName(keys.keys[index], set.keys[index].name);
        }
        if (set.program_given[index]) {
            SetKeyProgram(keys.keys[index], set.keys[index].program);
        }
    }
}

} // namespace programs
