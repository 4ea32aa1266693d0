/*
 * Keeps what has been set about an element for assistive use, answers questions from that or from
 * defaults, and passes notifications to observers. The storage is made by the first setter, so an
 * element that sets nothing carries only an empty pointer. Setting a label, title or value
 * notifies only on a real change, a header or children each time, and a role, help or identifier
 * not at all.
 */
#include "platform/views/accessibility/NSAccessibility.h"

#include "platform/core/CallbackList.h"
#include "platform/views/NSView.h"

#include <algorithm>

namespace orvane {
namespace {

// One list serves all elements, so an observer hears of each of them and tells them apart by the
// first argument. It is made on first use.
auto& observers() {
    static CallbackList<void(NSAccessibility&, NSAccessibilityNotification, const std::string&)> list;
    return list;
}

// Elements that have been destroyed are left out, so the result may be shorter than the list that
// was set.
NSAccessibility::Elements living(const std::vector<Weak<NSAccessibility>>& elements) {
    NSAccessibility::Elements held;
    for (const auto& element : elements) {
        if (auto strong = element.lock())
            held.push_back(std::move(strong));
    }
    return held;
}

template <class T>
bool assign(T& stored, T value) {
    // The exchange returns the old value, which is compared with the one now stored. Setting
    // "Save" over "Save" gives false, and nothing is posted.
    return std::exchange(stored, std::move(value)) != stored;
}

} // namespace

NSAccessibility::NSAccessibility() = default;

NSAccessibility::~NSAccessibility() = default;

const NSAccessibility::Properties& NSAccessibility::properties() const {
    static const Properties unset{};
    return properties_ ? *properties_ : unset;
}

NSAccessibility::Properties& NSAccessibility::mutableProperties() {
    if (!properties_)
        properties_ = std::make_unique<Properties>();
    return *properties_;
}

bool NSAccessibility::isAccessibilityElement() const {
    // What was set explicitly wins. Otherwise having a known role is enough to be an element.
    return properties().isElement.value_or(accessibilityRole() != NSAccessibilityRole::unknown);
}

void NSAccessibility::setAccessibilityElement(bool isElement) {
    mutableProperties().isElement = isElement;
}

void NSAccessibility::setAccessibilityRole(NSAccessibilityRole role) {
    mutableProperties().role = role;
}

void NSAccessibility::setAccessibilityLabel(std::string label) {
    if (assign(mutableProperties().label, std::move(label)))
        postAccessibilityNotification(NSAccessibilityNotification::titleChanged);
}

void NSAccessibility::setAccessibilityTitle(std::string title) {
    if (assign(mutableProperties().title, std::move(title)))
        postAccessibilityNotification(NSAccessibilityNotification::titleChanged);
}

std::string NSAccessibility::accessibilityName() const {
    std::string label = accessibilityLabel();
    return label.empty() ? accessibilityTitle() : label;
}

void NSAccessibility::setAccessibilityHelp(std::string help) {
    mutableProperties().help = std::move(help);
}

void NSAccessibility::setAccessibilityIdentifier(std::string identifier) {
    mutableProperties().identifier = std::move(identifier);
}

double NSAccessibility::accessibilityMaxValue() const {
    const NSAccessibilityValue value = accessibilityValue();
    const auto* number = std::get_if<double>(&value);
    // Keeps the maximum from falling below the value: 0.4 gives 1, 7 gives 7, and a value that is
    // no number gives 1.
    return number ? std::max(1.0, *number) : 1.0;
}

void NSAccessibility::setAccessibilityValue(NSAccessibilityValue value) {
    if (assign(mutableProperties().value, std::move(value)))
        postAccessibilityNotification(NSAccessibilityNotification::valueChanged);
}

bool NSAccessibility::isAccessibilityFocusable() const {
    const NSView* view = accessibilityView();
    // An element that merely stands for a part of some view is not focusable, even if that view
    // is.
    return view == this && view->acceptsFirstResponder();
}

void NSAccessibility::setAccessibilityHeader(Weak<NSAccessibility> header) {
    mutableProperties().header = std::move(header);
    postAccessibilityNotification(NSAccessibilityNotification::layoutChanged);
}

NSAccessibility::Elements NSAccessibility::accessibilityColumnHeaders() const {
    const auto header = accessibilityHeader();
    return header ? NSAccessibilityUnignoredChildren(header->accessibilityChildren()) : Elements();
}

NSAccessibility::Elements NSAccessibility::accessibilityChildren() const {
    // An empty list that was set still replaces the default children; only setting null brings
    // them back.
    return properties().children ? living(*properties().children) : defaultAccessibilityChildren();
}

void NSAccessibility::setAccessibilityChildren(const std::optional<Elements>& children) {
    auto& stored = mutableProperties().children;
    if (children)
        stored.emplace(children->begin(), children->end());
    else
        stored.reset();
    postAccessibilityNotification(NSAccessibilityNotification::layoutChanged);
}

void NSAccessibility::postAccessibilityNotification(NSAccessibilityNotification notification,
                                                    const std::string& announcement) {
    observers().call(*this, notification, announcement);
}

Subscription NSAccessibility::observeAccessibilityNotifications(Observer observer) {
    return observers().add(std::move(observer));
}

// Replaces each ignored element by the unignored ones under it: an ignored group of A and B,
// followed by C, gives A, B, C. An element that counts is not searched further, and one with no
// view or a hidden view is dropped with all that is under it.
NSAccessibility::Elements NSAccessibilityUnignoredChildren(const NSAccessibility::Elements& elements) {
    NSAccessibility::Elements unignored;
    for (const auto& element : elements) {
        if (const NSView* view = element->accessibilityView(); !view || view->isHiddenOrHasHiddenAncestor())
            continue;
        if (element->isAccessibilityElement()) {
            unignored.push_back(element);
        } else {
            const auto inner = NSAccessibilityUnignoredChildren(element->accessibilityChildren());
            unignored.insert(unignored.end(), inner.begin(), inner.end());
        }
    }
    return unignored;
}

} // namespace orvane
