#include "platform/controls/detail/text_limit.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace platform {
namespace {

// Keeps typed or pasted text within `characters` code points, once the field's own
// validator (upper case, say) has had it.
class CharacterLimit final : public QValidator {
  public:
    CharacterLimit(int characters, const QValidator* inner, QObject* parent)
        : QValidator(parent), limit_(characters), inner_(inner) {}
    const QValidator* Inner() const { return inner_; }

    State validate(QString& input, int& position) const override {
        if (inner_ != nullptr && inner_->validate(input, position) == Invalid) {
            return Invalid;
        }
        qsizetype count = 0;
        for (qsizetype at = 0; at < input.size(); ++at) {
            count += input.at(at).isLowSurrogate() && at > 0 && input.at(at - 1).isHighSurrogate()
                         ? 0
                         : 1;
        }
        // What was just typed or pasted ends at the cursor: its last characters go, as
        // though only what fits had been inserted.
        qsizetype end = std::clamp<qsizetype>(position, 0, input.size());
        qsizetype start = end;
        for (; count > limit_ && start > 0; --count) {
            start -= start > 1 && input.at(start - 1).isLowSurrogate() &&
                             input.at(start - 2).isHighSurrogate()
                         ? 2
                         : 1;
        }
        input.remove(start, end - start);
        position = static_cast<int>(start);
        return Acceptable;
    }

  private:
    int limit_;
    const QValidator* inner_; // owned by the field
};

} // namespace

void LimitTextCharacters(QLineEdit* edit, int characters) {
    const QValidator* inner = edit->validator();
    if (const auto* limit = dynamic_cast<const CharacterLimit*>(inner)) {
        inner = limit->Inner();
        delete limit;
    }
    if (characters <= 0) {
        edit->setValidator(inner);
        edit->setMaxLength(32767);
        return;
    }
    // Qt cuts at twice the count first, which always leaves the characters whole that count.
    edit->setMaxLength(2 * characters);
    edit->setValidator(new CharacterLimit(characters, inner, edit));
}

} // namespace platform
