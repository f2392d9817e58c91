// The giving of a template's words, as the accessibility layer entered it.
#include "platform/window/accessibility.h"

namespace platform {
namespace {

AttachWordsProc& Entered() {
    static AttachWordsProc attach = nullptr;
    return attach;
}

} // namespace

void EnterAttachWords(AttachWordsProc attach) {
    Entered() = attach;
}

void AttachAccessibility(const DialogTemplate& source, const std::vector<Window*>& made) {
    if (Entered())
        Entered()(source, made);
}

} // namespace platform
