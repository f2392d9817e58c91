// The narrow interface through which the calculation core reaches the world: the display
// tape, the memory buttons' captions, the menu, the beep, the quit request, the clipboard,
// message boxes, and the recorder of function-key programs. The calculator window
// implements Host over the platform; quorvane-keys and the tests implement it in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

enum class MessageIcon { None, Stop, Information };

// One message box with an OK button.
struct MessageBoxRequest {
    std::string_view text;
    const char* caption = nullptr; // null: the system's default caption
    MessageIcon icon = MessageIcon::None;
    bool task_modal = false;
    bool owned = false; // by the calculator window; else no owner
};

class Host {
  public:
    virtual ~Host() = default;

    // The display tape (drop-down list 5026): item 0 is the current display. Every host
    // answers indices as the list control does; -1 stands for any negative index:
    //   TapeInsert: at 0 .. size (size appends); -1 appends too; past the end, nothing.
    //   TapeSelect: 0 .. size - 1; -1 leaves nothing selected; past the end, nothing changes.
    //   TapeDelete: 0 .. size - 1; -1 and past the end change nothing.
    //   TapeItemText: 0 .. size - 1; "" for -1 and past the end.
    // The selection stays on its item when items are inserted or deleted above it, and is
    // gone when its item is deleted.
    virtual void TapeDelete(int index) = 0;
    virtual void TapeInsert(int index, std::string_view text) = 0;
    virtual void TapeSelect(int index) = 0;
    virtual int TapeSelection() = 0; // -1 when nothing is selected
    virtual std::string TapeItemText(int index) = 0;
    virtual bool TapeIsDropped() = 0; // true while the list is dropped down
    virtual void TapeCloseDropDown() = 0;

    // Caption of button 11 (memory 1 recall) or 12 (memory 2 recall).
    virtual void SetButtonCaption(int button, std::string_view caption) = 0;
    // Enables or greys an item of the keypad window's menu.
    virtual void EnableMenuItem(int item, bool enabled) = 0;
    // The default beep that answers every refused key.
    virtual void Beep() = 0;
    // Posts the quit request that ends the message loop.
    virtual void PostQuit() = 0;

    // Clipboard text: true when the clipboard holds some.
    virtual bool ClipboardHasText() = 0;
    // Reads at most max_chars characters of the clipboard's text, stopping at its terminator;
    // false (text untouched) when the clipboard holds no text.
    virtual bool ClipboardGetText(std::size_t max_chars, std::string& text) = 0;
    // Replaces the clipboard's contents by the text; true on success.
    virtual bool ClipboardSetText(std::string_view text) = 0;

    virtual void ShowMessageBox(const MessageBoxRequest& request) = 0;
};

// The recorder of the function-key program being programmed. The keypad commands call it
// with the texts of their recording rows; the recorder owns the working program, the
// committed length and the dialog's program field (it shows the whole program after every
// append). A paste while recording is decided wholly by the core, which hands the recorder
// a plain committing Append.
// A recorder's append: provisional text is replaced by the next append; a committing one
// moves the committed length to the program's new end.
enum class AppendKind : std::uint8_t { Provisional, Committing };

class Recorder {
  public:
    virtual ~Recorder() = default;

    virtual bool RecordingOn() = 0; // true while a key is being programmed
    // Writes text at the committed length, only if the program then holds at most 128
    // characters; a committing one moves the committed length to the program's new end.
    // True if written, false if it would not fit (nothing changed).
    virtual bool Append(std::string_view text, AppendKind kind) = 0;
    // Moves the committed length to the program's present end, writing nothing.
    virtual void Commit() = 0;
    virtual std::size_t CommittedLength() = 0;
    // Counts the changes made to the program outside the core: a key chosen for recording,
    // a function key's token, the dialog's editing. After one, the core takes the program
    // as it stands, and a number being typed goes on after it.
    virtual std::size_t OutsideChanges() = 0;
};

} // namespace core
