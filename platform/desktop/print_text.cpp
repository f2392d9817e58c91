#include "platform/desktop/print_text.h"

#include "platform/desktop/detail/msgbox_loop.h"
#include "platform/desktop/print_module.h"

#include <QApplication>
#include <QDialog>
#include <QVersionNumber>

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// The module's table once loaded, and its file. A module is never unloaded: the types it
// gives Qt stay registered for the program's life.
struct LoadedModule {
    std::string path;
    const QuorvanePrintModule* table = nullptr;
};
LoadedModule loaded;

std::string QtVersionText(unsigned version) {
    return std::to_string(version >> 16) + "." + std::to_string((version >> 8) & 0xFF) + "." +
           std::to_string(version & 0xFF);
}

// Whether a module built on Qt `built` runs on the Qt of this process: the same major
// version, and a minor one no newer (Qt's own rule for its plugins).
bool RunsOnThisQt(unsigned built, std::string& why) {
    const QVersionNumber running = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
    const bool fits = static_cast<int>(built >> 16) == running.majorVersion() &&
                      static_cast<int>((built >> 8) & 0xFF) <= running.minorVersion();
    if (!fits)
        why = "it was built for Qt " + QtVersionText(built) + ", and the program runs on Qt " +
              qVersion();
    return fits;
}

// The loader's words for the last failure, without the file's name in front of them.
std::string LoaderReason(const std::string& path) {
    const char* said = dlerror();
    std::string reason = said ? said : "the loader gave no reason";
    if (reason.rfind(path + ": ", 0) == 0)
        reason.erase(0, path.size() + 2);
    return reason;
}

const QuorvanePrintModule* LoadPrintModule(const std::string& path, std::string& problem) {
    if (loaded.table && loaded.path == path)
        return loaded.table;
    std::string why;
    // Every symbol bound now: a module that does not fit this Qt fails here, not mid-print.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        why = LoaderReason(path);
    } else if (auto entry = reinterpret_cast<const QuorvanePrintModule* (*)()>(
                   dlsym(handle, kPrintModuleEntry));
               !entry) {
        why = std::string("it has no function ") + kPrintModuleEntry;
    } else if (const QuorvanePrintModule* table = entry();
               !table || table->interface_version != kPrintModuleInterface || !table->print_lines) {
        why = "it belongs to another version of the program";
    } else if (RunsOnThisQt(table->qt_version, why)) {
        loaded = {path, table};
        return table;
    }
    // A module that was opened and refused stays mapped: what its start made may be in use.
    problem = path + ": " + why;
    return nullptr;
}

int RunPrintDialog(void* dialog, void* owner) {
    return RunModalDialog(*static_cast<QDialog*>(dialog), static_cast<WindowHandle>(owner), false);
}

// The folder of the program's own file, as the kernel names it; empty when unknown.
std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

PrintResult PrintWith(const std::string& module_file, const PrintRequest& request,
                      std::string& problem) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !request.lines)
        return PrintResult::Failed;
    const QuorvanePrintModule* module = LoadPrintModule(module_file, problem);
    if (!module)
        return PrintResult::Unavailable;
    std::vector<const char*> lines;
    lines.reserve(request.lines->size());
    for (const std::string& line : *request.lines)
        lines.push_back(line.c_str());
    const QuorvanePrintJob job = {request.owner, request.caption, request.title,
                                  lines.data(),  lines.size(),    RunPrintDialog};
    switch (module->print_lines(&job)) {
    case kQuorvanePrinted:
        return PrintResult::Printed;
    case kQuorvanePrintCancelled:
        return PrintResult::Cancelled;
    default:
        return PrintResult::Failed;
    }
}

} // namespace

std::string PrintModulePath(const std::string& program_dir) {
    return (std::filesystem::path(program_dir) / QUORVANE_MODULE_DIR_FROM_PROGRAM /
            QUORVANE_PRINT_MODULE_NAME)
        .lexically_normal()
        .string();
}

std::string PackagedPrintModule() {
    return (std::filesystem::path(QUORVANE_PACKAGED_MODULE_DIR) / QUORVANE_PRINT_MODULE_NAME)
        .string();
}

std::string PrintModuleFile(const std::string& program_dir, const std::string& packaged) {
    const std::string beside = PrintModulePath(program_dir);
    std::error_code error;
    if (!std::filesystem::exists(beside, error) && std::filesystem::exists(packaged, error))
        return packaged;
    return beside;
}

PrintResult PrintLines(const PrintRequest& request, std::string& problem) {
    const std::string folder = ProgramFolder();
    if (folder.empty()) {
        problem = "the program's own file cannot be found (/proc/self/exe)";
        return PrintResult::Unavailable;
    }
    return PrintWith(PrintModuleFile(folder, PackagedPrintModule()), request, problem);
}

PrintResult PrintLinesFor(const std::string& program_dir, const PrintRequest& request,
                          std::string& problem) {
    return PrintWith(PrintModulePath(program_dir), request, problem);
}

} // namespace platform
