#include "tools/memory_host.h"

#include <cstring>

#include "core/commands.h"

namespace tools {

// The template's own captions stand until a memory command changes them.
MemoryHost::MemoryHost() : caption11_("Mem  1 &Recall"), caption12_("Mem  2 Recall") {}

void MemoryHost::TapeDelete(int index) {
    if (index < 0 || index >= TapeSize()) {
        return;
    }
    tape_.erase(tape_.begin() + Position(index));
    if (selected_ == index) {
        selected_ = -1;
    } else if (selected_ > index) {
        --selected_;
    }
}

void MemoryHost::TapeInsert(int index, std::string_view text) {
    if (index < 0) {
        index = TapeSize();
    } else if (index > TapeSize()) {
        return;
    }
    tape_.insert(tape_.begin() + (TapeSize() - index), std::string(text));
    if (selected_ >= index) {
        ++selected_;
    }
}

void MemoryHost::TapeSelect(int index) {
    if (index < 0) {
        selected_ = -1;
    } else if (index < TapeSize()) {
        selected_ = index;
    }
}

int MemoryHost::TapeSelection() {
    return selected_;
}

std::string MemoryHost::TapeItemText(int index) {
    if (index < 0 || index >= TapeSize()) {
        return std::string();
    }
    return TapeItem(index);
}

bool MemoryHost::TapeIsDropped() {
    return dropped_;
}

void MemoryHost::TapeCloseDropDown() {
    dropped_ = false;
}

void MemoryHost::SetButtonCaption(int button, std::string_view caption) {
    if (button == core::kCmdMemory1Recall) {
        caption11_ = caption;
    } else if (button == core::kCmdMemory2Recall) {
        caption12_ = caption;
    }
}

void MemoryHost::EnableMenuItem(int item, bool enabled) {
    menu_enabled_[item] = enabled;
}

void MemoryHost::Beep() {
    ++beeps;
}

void MemoryHost::PostQuit() {
    quit_posted = true;
}

bool MemoryHost::ClipboardHasText() {
    return clipboard.has_value();
}

bool MemoryHost::ClipboardGetText(std::size_t max_chars, std::string& text) {
    if (!clipboard) {
        return false;
    }
    std::size_t length = strnlen(clipboard->c_str(), clipboard->size());
    text.assign(*clipboard, 0, length < max_chars ? length : max_chars);
    return true;
}

bool MemoryHost::ClipboardSetText(std::string_view text) {
    clipboard = std::string(text);
    return true;
}

void MemoryHost::ShowMessageBox(const core::MessageBoxRequest& request) {
    ShownMessage shown;
    shown.text = request.text;
    if (request.caption != nullptr) {
        shown.caption = request.caption;
    }
    shown.icon = request.icon;
    shown.task_modal = request.task_modal;
    shown.owned = request.owned;
    messages.push_back(std::move(shown));
}

const std::string& MemoryHost::TapeItem(int index) const {
    return tape_[Position(index)];
}

std::vector<std::string> MemoryHost::TapeTexts() const {
    return std::vector<std::string>(tape_.rbegin(), tape_.rend());
}

bool MemoryHost::MenuItemEnabled(int item) const {
    auto found = menu_enabled_.find(item);
    return found == menu_enabled_.end() || found->second;
}

const std::string& MemoryHost::ButtonCaption(int button) const {
    return button == core::kCmdMemory1Recall ? caption11_ : caption12_;
}

} // namespace tools
