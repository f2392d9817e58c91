// The kept tape's reader over arbitrary file bytes: it keeps, in order, exactly the lines
// that are display texts, at most the tape's limit, each ended by a line end; it tells a
// tape from another file as that reading does; and what it kept, written back and read
// again, comes back the same.
#include "shell/tape_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The lines of bytes that are display texts, the plain way.
std::vector<std::string> SoundLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size() && lines.size() < shell::kKeptTapeLimit) {
        std::size_t end = bytes.find('\n', start);
        end = end == std::string_view::npos ? bytes.size() : end;
        std::string_view line = bytes.substr(start, end - start);
        if (shell::IsTapeItemText(line)) {
            lines.emplace_back(line);
        }
        start = end + 1;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> expected = SoundLines(input);

    std::string bytes(input);
    std::size_t count = shell::ReadKeptTapeText(bytes);
    Require(count == expected.size());
    Require(bytes == shell::KeptTapeText(expected));
    Require(shell::ReadsAsKeptTape(input) == (input.empty() || count > 0));

    std::string again = shell::KeptTapeText(expected);
    Require(shell::ReadKeptTapeText(again) == count);
    Require(again == bytes);
    return 0;
}
