/*
 * Searches the box's existing children, because QComboBox::view() would make the list.
 */
#include "platform/window/list_dropped.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace platform {

bool ListDropped(const QComboBox* combo) {
    const auto* list = combo->findChild<QAbstractItemView*>();
    return list && list->isVisible();
}

} // namespace platform
