// A calculator's surroundings held in memory: the display tape, button captions, menu
// states, beeps, the quit request, a clipboard and the message boxes shown. quorvane-keys,
// the tests and the benchmarks run the real core against it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/host.h"

namespace tools {

struct ShownMessage {
    std::string text;
    std::optional<std::string> caption; // none: the system's default caption
    core::MessageIcon icon = core::MessageIcon::None;
    bool task_modal = false;
    bool owned = false;
};

class MemoryHost final : public core::Host {
  public:
    MemoryHost();

    void TapeDelete(int index) override;
    void TapeInsert(int index, std::string_view text) override;
    void TapeSelect(int index) override;
    int TapeSelection() override;
    std::string TapeItemText(int index) override;
    bool TapeIsDropped() override;
    void TapeCloseDropDown() override;
    void SetButtonCaption(int button, std::string_view caption) override;
    void EnableMenuItem(int item, bool enabled) override;
    void Beep() override;
    void PostQuit() override;
    bool ClipboardHasText() override;
    bool ClipboardGetText(std::size_t max_chars, std::string& text) override;
    bool ClipboardSetText(std::string_view text) override;
    void ShowMessageBox(const core::MessageBoxRequest& request) override;

    // What a user or a test sees.
    int TapeSize() const { return static_cast<int>(tape_.size()); }
    int Selected() const { return selected_; }
    const std::string& TapeItem(int index) const;       // index 0 .. TapeSize() - 1
    std::vector<std::string> TapeTexts() const;         // item 0 first
    bool MenuItemEnabled(int item) const;               // items never touched are enabled
    const std::string& ButtonCaption(int button) const; // 11 or 12
    void DropDown() { dropped_ = true; }

    long long beeps = 0;
    bool quit_posted = false;
    std::optional<std::string> clipboard; // none: no text on the clipboard
    std::vector<ShownMessage> messages;

  private:
    // Item 0 is the last element, so the inserts at index 0 and 1 that every command makes
    // cost the same however long the history grows.
    int Position(int index) const { return TapeSize() - 1 - index; }

    std::vector<std::string> tape_;
    int selected_ = -1;
    bool dropped_ = false;
    std::string caption11_;
    std::string caption12_;
    std::unordered_map<int, bool> menu_enabled_;
};

} // namespace tools
