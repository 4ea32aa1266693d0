#include "platform/views/accessibility/private/AccessibilityTree.h"

namespace orvane::accessibilityTree {
namespace {

Ref<NSAccessibility> searchForParent(const NSAccessibility& element, const Ref<NSAccessibility>& ancestor) {
    const auto children = childrenOf(*ancestor);
    if (std::ranges::find(children, &element, &Ref<NSAccessibility>::get) != children.end())
        return ancestor;
    for (const auto& child : children) {
        if (auto parent = searchForParent(element, child))
            return parent;
    }
    return nullptr;
}

} // namespace

NSWindow* windowOf(const NSAccessibility& element) {
    const NSView* view = element.accessibilityView();
    return view ? view->window() : nullptr;
}

bool isRoot(const NSAccessibility& element) {
    NSWindow* window = windowOf(element);
    return window && &element == &window->topLevelWindow().frameView();
}

NSAccessibility::Elements childrenOf(const NSAccessibility& element) {
    auto children = NSAccessibilityUnignoredChildren(element.accessibilityChildren());
    if (isRoot(element)) {
        for (const auto& attached : windowOf(element)->attachedWindows())
            children.emplace_back(attached->frameView());
    }
    return children;
}

Ref<NSAccessibility> parentOf(const NSAccessibility& element) {
    NSWindow* window = windowOf(element);
    if (!window || isRoot(element))
        return nullptr;
    // A view may name any elements as its children, so the views around this one only say where to look first.
    for (NSView* view = element.accessibilityView(); view; view = view->superview()) {
        if (view == &element || !view->isAccessibilityElement())
            continue;
        if (auto parent = searchForParent(element, view))
            return parent;
    }
    return &element == &window->frameView() ? &window->topLevelWindow().frameView() : nullptr;
}

Ref<NSAccessibility> focusIn(NSWindow& window) {
    NSWindow* key = &window;
    for (const auto& attached : window.attachedWindows()) {
        if (attached->isKeyWindow())
            key = attached.get();
    }
    for (auto* view = dynamic_cast<NSView*>(key->firstResponder()); view; view = view->superview()) {
        if (view->isAccessibilityElement() && parentOf(*view))
            return view;
    }
    return key->frameView();
}

} // namespace orvane::accessibilityTree
