#pragma once

#include "platform/views/NSView.h"

#include <functional>

namespace orvane {

template <class T>
struct ReusableView {
    Ref<T> view;
    bool reused;
};

/// A `T` that the table has spare under `identifier`, or else a new one that is marked with it.
template <class T, class Table>
ReusableView<T> reusableView(Table& table, const NSUserInterfaceItemIdentifier& identifier,
                             const std::function<Ref<T>()>& allocator) {
    if (const auto spare = table.makeView(identifier).template as<T>())
        return {spare, true};
    const Ref<T> created = allocator();
    created->setIdentifier(identifier);
    return {created, false};
}

} // namespace orvane
