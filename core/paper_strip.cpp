#include "core/paper_strip.h"

#include <algorithm>
#include <cstring>

namespace core {
namespace {

std::string_view Trimmed(const DisplayText& text) {
    std::string_view view = text.View();
    std::size_t first = view.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : view.substr(first);
}

void Copy(char* to, std::uint8_t& length, std::size_t room, std::string_view text) {
    std::size_t n = std::min(text.size(), room);
    if (n > 0) { // an empty view may hold no pointer at all
        std::memcpy(to, text.data(), n);
    }
    length = static_cast<std::uint8_t>(n);
}

// The keys' names on the strip; multiply and divide as their signs, so that the result's
// mark "*" is not taken for them. Keys that write no line answer an empty name.
std::string_view KeyName(CalcCommand command) {
    switch (command) {
    case kCmdAdd:
        return "+";
    case kCmdSubtract:
        return "-";
    case kCmdMultiply:
        return "\xC3\x97"; // ×
    case kCmdDivide:
        return "\xC3\xB7"; // ÷
    case kCmdOpenParen:
        return "(";
    case kCmdCloseParen:
        return ")";
    case kCmdEquals:
        return "=";
    case kCmdPercent:
        return "%";
    case kCmdReciprocal:
        return "1/x";
    case kCmdExchange:
        return "x<->y";
    case kCmdChangeSign:
        return "+/-";
    case kCmdClear:
        return "C";
    case kCmdClearEntry:
        return "CE";
    case kCmdMemory1Clear:
        return "M1C";
    case kCmdMemory2Clear:
        return "M2C";
    case kCmdMemory1Add:
        return "M1+";
    case kCmdMemory2Add:
        return "M2+";
    case kCmdMemory1Recall:
        return "M1R";
    case kCmdMemory2Recall:
        return "M2R";
    case kCmdPaste:
        return "Paste";
    case kCmdDisplayTape:
        return "Pick";
    default:
        return {};
    }
}

// Keys whose line shows the value they bring in rather than a number they committed.
bool BringsValue(CalcCommand command) {
    return command == kCmdMemory1Recall || command == kCmdMemory2Recall || command == kCmdPaste ||
           command == kCmdDisplayTape;
}

} // namespace

void ClearStrip(PaperStrip& strip) {
    strip.lines.clear();
    strip.lines.shrink_to_fit();
    strip.oldest = 0;
    strip.lines_added = 0;
}

std::size_t StripSize(const PaperStrip& strip) {
    return strip.lines.size();
}

const StripLine& StripLineAt(const PaperStrip& strip, std::size_t index) {
    std::size_t at = strip.oldest + index;
    return strip.lines[at < strip.lines.size() ? at : at - strip.lines.size()];
}

namespace {

// The place of the next line: a new one while the strip grows, then the oldest's.
StripLine& NextLine(PaperStrip& strip) {
    if (strip.lines.size() < strip.line_limit) {
        if (strip.lines.capacity() < strip.line_limit) {
            // The whole ring at once: its pages are only touched as lines come, and a growing
            // strip never copies its lines (which for many thousand would fall in a key's
            // time).
            strip.lines.reserve(strip.line_limit);
        }
        return strip.lines.emplace_back();
    }
    StripLine& line = strip.lines[strip.oldest];
    strip.oldest = strip.oldest + 1 == strip.lines.size() ? 0 : strip.oldest + 1;
    return line;
}

} // namespace

void AddStripLine(PaperStrip& strip, std::string_view value, std::string_view key) {
    if (strip.line_limit == 0) {
        return;
    }
    StripLine& line = NextLine(strip);
    Copy(line.value, line.value_length, sizeof line.value, value);
    Copy(line.key, line.key_length, sizeof line.key, key);
    ++strip.lines_added;
}

std::string StripLineText(const StripLine& line) {
    std::string text;
    std::size_t value = line.value_length;
    text.reserve(kStripValueColumn + 2 + line.key_length);
    if (value < kStripValueColumn) {
        text.append(kStripValueColumn - value, ' ');
    }
    text.append(line.Value());
    text.append("  ");
    text.append(line.Key());
    return text;
}

std::string StripText(const PaperStrip& strip) {
    std::string text;
    for (std::size_t i = 0; i < StripSize(strip); ++i) {
        text += StripLineText(StripLineAt(strip, i));
        text += '\n';
    }
    return text;
}

void StartStripWatch(PaperStrip& strip) {
    strip.shown_seen = false;
    strip.committed_seen = false;
    strip.result_seen = false;
}

void SeeShown(PaperStrip& strip, const DisplayText& text) {
    strip.shown = text;
    strip.shown_seen = true;
}

void SeeCommitted(PaperStrip& strip) {
    strip.committed = strip.shown;
    strip.committed_seen = true;
}

void SeeResult(PaperStrip& strip, const DisplayText& text) {
    strip.result = text;
    strip.result_seen = true;
}

void WriteStripLines(PaperStrip& strip, CalcCommand command, std::uint16_t notification) {
    std::string_view key = KeyName(command);
    if (key.empty()) {
        return; // digits, the point, copy, off: nothing to print
    }
    if (BringsValue(command)) {
        bool picked = command != kCmdDisplayTape || notification == kNotifySelectionChange;
        if (picked && strip.shown_seen) {
            AddStripLine(strip, Trimmed(strip.shown), key);
        }
        return;
    }
    AddStripLine(strip, strip.committed_seen ? Trimmed(strip.committed) : std::string_view(), key);
    bool marks_result =
        command == kCmdEquals || command == kCmdCloseParen || command == kCmdPercent;
    if (marks_result && strip.result_seen) {
        AddStripLine(strip, Trimmed(strip.result), "*");
    }
}

void WriteKeyRunLine(PaperStrip& strip, int key_number, std::string_view name) {
    // Written in place: a run of millions of nested key runs makes a line for each.
    char key[sizeof StripLine::key] = {'F', 'n'};
    std::size_t used = 2;
    if (key_number >= 10) {
        key[used++] = static_cast<char>('0' + key_number / 10);
    }
    key[used++] = static_cast<char>('0' + key_number % 10);
    if (!name.empty() && used + 1 < sizeof key) {
        key[used++] = ' ';
        std::size_t n = std::min(name.size(), sizeof key - used);
        std::memcpy(key + used, name.data(), n);
        used += n;
    }
    AddStripLine(strip, {}, std::string_view(key, used));
}

} // namespace core
