// Inside platform/ only: the entry of the print module. The program's printing (Qt's print
// dialog, the printer, the page layout) is a shared module of its own, loaded on the first
// print, so that the program maps Qt's print support only once it prints. The module gives
// one C function, which answers a table; what crosses it is plain C values.
#pragma once

#include <cstddef>

extern "C" {

// What is to be printed, and how the program runs the module's dialog.
struct QuorvanePrintJob {
    void* owner;              // the program's window that the dialog stands over, or null
    const char* caption;      // the dialog's, UTF-8
    const char* title;        // the document's name, in the page headers, UTF-8
    const char* const* lines; // UTF-8, printed as they are
    std::size_t line_count;
    // Shows the dialog (a QDialog) over owner as the program shows its own dialogs, and
    // answers its result code, or -1 when the program is ending.
    int (*run_dialog)(void* dialog, void* owner);
};

enum QuorvanePrintAnswer {
    kQuorvanePrinted = 0,
    kQuorvanePrintCancelled = 1,
    kQuorvanePrintFailed = 2,
};

struct QuorvanePrintModule {
    unsigned interface_version;                      // kPrintModuleInterface of the module's build
    unsigned qt_version;                             // QT_VERSION of the module's build
    int (*print_lines)(const QuorvanePrintJob* job); // a QuorvanePrintAnswer
};

// The module's one exported function.
const QuorvanePrintModule* quorvane_print_module(void);

} // extern "C"

namespace platform {

inline constexpr const char* kPrintModuleEntry = "quorvane_print_module";
// Raised whenever the job or the table changes, so that a module of another build is
// refused rather than misread.
inline constexpr unsigned kPrintModuleInterface = 1;

} // namespace platform
