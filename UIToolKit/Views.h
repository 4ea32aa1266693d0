#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// Plain views that are ready for constraints.
namespace views {

Ref<NSView> make();
Ref<NSView> make(CGFloat width, CGFloat height);
Ref<NSView> makeWithSquare(CGFloat square);
Ref<NSView> makeWithWidth(CGFloat width);
Ref<NSView> makeWithHeight(CGFloat height);
/// Takes up the spare room of a stack.
Ref<NSView> spacer();

} // namespace views

bool isRtL(const NSView& view);
/// At any depth. A view is no subview of itself.
bool isSubviewOf(const NSView& view, const NSView& ancestor);

bool layerMaskToBounds(const NSView& view);
void setLayerMaskToBounds(NSView& view, bool masks);

/// Offers each descendant to `callback` until that returns true, and returns whether it did. A view's subviews all
/// come before any of theirs.
bool enumSubviews(const NSView& view, const std::function<bool(NSView&)>& callback);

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
