// Records a stream of keypad commands into Fn1 and plays Fn1 from the state recording
// started in (a number may still be being typed there): the display, both memories and the tape's new items must agree with the
// live run. The stream's keys are digits, the point, the four operators, parentheses, =,
// %, 1/x, +/-, x<->y, C, CE, both memories' keys, pastes of random texts and the other
// function keys, which have short programs of their own. Beeps are not compared.
//
// Known exceptions, which a stream leaves out:
//  - Fn1's own key: its token, appended after its run, calls Fn1 from within Fn1 on replay.
//  - A pasted value the keypad cannot type exactly (negative, more figures than the digit
//    limit, an exponent, not finite) or that the stack does not take: it is recorded as the
//    nearest value the keypad can type, or not at all.
//  - Commands once the program nears 128 characters: their text may no longer fit.
//  - CE, or a paste, that discards more than the program can take back: a number whose
//    first key pushed the pending operator, that a token interrupted or that was begun
//    before recording started; CE that changes only the display. CE has no token.
// After every step the whole calculator state of the replay (entry, stack, pending
// operator, memories, tape) is compared with the live one; a CE or paste whose replay
// differs is one of the last two exceptions and is taken back and left out, any other
// difference is a fault.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace replay_check {

// Where a stream's choices come from.
class Chooser {
  public:
    virtual ~Chooser() = default;
    virtual int Choose(int count) = 0; // 0 .. count - 1
    virtual bool Exhausted() = 0;
};

class RandomChooser final : public Chooser {
  public:
    explicit RandomChooser(std::uint32_t seed) : engine_(seed) {}
    int Choose(int count) override {
        return static_cast<int>(engine_() % static_cast<std::uint32_t>(count));
    }
    bool Exhausted() override { return false; }

  private:
    std::mt19937 engine_;
};

// A fuzzer's input, one byte a choice.
class BytesChooser final : public Chooser {
  public:
    explicit BytesChooser(std::string_view bytes) : bytes_(bytes) {}
    int Choose(int count) override {
        if (at_ >= bytes_.size()) {
            return 0;
        }
        return static_cast<unsigned char>(bytes_[at_++]) % count;
    }
    bool Exhausted() override { return at_ >= bytes_.size(); }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

struct StreamResult {
    bool agreed = true;
    int steps = 0;                // commands recorded
    int left_out_clear_entry = 0; // CE taken back as a known exception
    int left_out_paste = 0;       // pastes taken back as known exceptions
    std::string report; // the stored keys, start and stream as key scripts; the difference
};

StreamResult RunStream(Chooser& chooser, int max_steps);

} // namespace replay_check
