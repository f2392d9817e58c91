// The calculation core's surroundings on the real keypad window: the display tape is
// drop-down list 5026, the captions are those of buttons 11 and 12, the menu is the
// window's menu bar, and the clipboard, beep and message boxes are the desktop's.
#pragma once

#include "core/host.h"
#include "platform/base/window_types.h"

namespace shell {

class WindowHost final : public core::Host {
  public:
    platform::WindowHandle window = nullptr; // the keypad window

    // One key press or click, with every command its function key's program runs: it
    // shows one message box at most (the first), and the bell sounds once for all its
    // beeps, which are all counted. Presses nest (a box's own loop may take another).
    void BeginPress();
    void EndPress();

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

  private:
    int press_depth_ = 0;
    bool press_showed_box_ = false;
};

} // namespace shell
