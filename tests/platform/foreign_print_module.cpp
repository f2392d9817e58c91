// A print module as another build of the program would leave it: its table says it was
// built for the next major version of Qt.
#include "platform/desktop/print_module.h"

#include <QtGlobal>

namespace {

int PrintNothing(const QuorvanePrintJob*) {
    return kQuorvanePrintFailed;
}

} // namespace

extern "C" Q_DECL_EXPORT const QuorvanePrintModule* quorvane_print_module(void) {
    static const QuorvanePrintModule module = {platform::kPrintModuleInterface,
                                               QT_VERSION + 0x10000, PrintNothing};
    return &module;
}
