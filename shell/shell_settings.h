// ShellSettings: what the calculator window remembers between runs in its settings file.
// One instance lives from start-up to the end of the run.
#pragma once

#include <cstdint>

namespace shell {

inline constexpr std::int16_t kNeverPlaced = -32768; // an icon position never set
inline constexpr int kFontNameSize = 80;             // room for a face name and its zero

// A window's top-left corner in screen pixels.
struct WindowPosition {
    std::int16_t left = 0;
    std::int16_t top = 0;
};

struct ShellSettings {
    std::int16_t precision = 8; // 2 (currency) or 8 to 15 significant figures
    std::int16_t window_left = 0;
    std::int16_t window_top = 0;
    std::int16_t icon_left = kNeverPlaced;
    std::int16_t icon_top = kNeverPlaced;
    bool always_on_top = false;
    bool user_positions_icon = false;
    double memory1 = 0.0;
    double memory2 = 0.0;
    std::int16_t font_size = 8;     // points, 8 to 24
    std::int16_t font_weight = 700; // 0 to 1000; 400 normal, 700 bold
    char font_name[kFontNameSize] = "MS Sans Serif";
    bool italic = false;
    bool extra_keys = false; // Fn5 to Fn11 shown, the full layout
    bool keep_tape = false;  // the tape is kept in a file of its own between runs
    // The paper strip's window: open at the end of the run, and where it stood.
    bool strip_open = false;
    std::int16_t strip_left = kNeverPlaced;
    std::int16_t strip_top = kNeverPlaced;
};

} // namespace shell
