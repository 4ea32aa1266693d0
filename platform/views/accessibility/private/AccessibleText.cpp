/*
 * Lets a reader query, select and edit the text of an element, and tells it what has changed.
 * Queries and edits go straight to the element, while a copy of the text and selection last
 * reported is kept for comparison. remember() sets that copy silently; reportChanges() replaces it
 * and sends events for the differences. Offsets count the UTF-16 units of a QString.
 */
#include "platform/views/accessibility/private/AccessibleText.h"

#include "platform/graphics/private/QtConversions.h"
#include "platform/views/accessibility/private/AccessibleElement.h"
#include "platform/views/accessibility/private/AccessibleRole.h"

namespace orvane {
namespace {

// Qt takes the event by pointer, and a temporary has no address to pass until it is bound to a
// name.
void send(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
}

} // namespace

bool AccessibleText::exists() const {
    const auto element = owner_.element();
    return element && (AccessibleRole::of(element->accessibilityRole()).kind == AccessibleRole::Kind::text ||
                       std::holds_alternative<std::string>(element->accessibilityValue()));
}

bool AccessibleText::isEditable() const {
    const auto element = owner_.element();
    const NSAccessibilityRole role = element ? element->accessibilityRole() : NSAccessibilityRole::unknown;
    return role == NSAccessibilityRole::textField || role == NSAccessibilityRole::textArea;
}

// Inserting comes here as an empty range and deleting as an empty text. Offsets past the text are
// pulled in: with 5 characters, inserting at 9 asks for the range {5, 5}.
void AccessibleText::replaceText(int start, int end, const QString& text) {
    const int count = characterCount();
    if (const auto element = owner_.element(); element && isEditable())
        element->accessibilityReplaceCharacters({std::clamp(start, 0, count), std::clamp(end, 0, count)},
                                                text.toStdString());
}

// An empty string value still counts as the text, so an empty field does not read out its name.
// The value is held in a local because the pointer looks into it.
QString AccessibleText::string() const {
    if (!exists())
        return {};
    const NSAccessibilityValue value = owner_.element()->accessibilityValue();
    const auto* text = std::get_if<std::string>(&value);
    return toQt(text ? *text : owner_.element()->accessibilityName());
}

TextSelection AccessibleText::currentSelection() const {
    const auto element = owner_.element();
    return element ? element->accessibilitySelection().value_or(TextSelection{}) : TextSelection{};
}

void AccessibleText::select(TextSelection selection) {
    const int count = characterCount();
    if (const auto element = owner_.element())
        element->setAccessibilitySelection(
            {std::clamp(selection.anchor, 0, count), std::clamp(selection.caret, 0, count)});
}

void AccessibleText::selection(int, int* start, int* end) const {
    *start = currentSelection().start();
    *end = currentSelection().end();
}

QString AccessibleText::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return {};
}

QRect AccessibleText::characterRect(int) const {
    return owner_.rect();
}

void AccessibleText::remember() {
    reportedString_ = string();
    reportedSelection_ = currentSelection();
}

// The old state is copied out first, as remember() overwrites it. From "cat" to "cart", head stops
// at 2 and tail at 1, so nothing is removed and "r" is inserted at 2.
void AccessibleText::reportChanges() {
    const QString former = reportedString_;
    const TextSelection formerSelection = reportedSelection_;
    remember();
    const QString& now = reportedString_;

    // The reader echoes what was typed or deleted, so only the stretch that differs is reported.
    const auto same = std::min(former.size(), now.size());
    qsizetype head = 0, tail = 0;
    while (head < same && former[head] == now[head])
        ++head;
    // A differing stretch must not begin or end inside a surrogate pair. Two emoji that share
    // their first half give a head of 1, which goes back to 0 so that whole characters are
    // reported.
    if (head > 0 && now[head - 1].isHighSurrogate())
        --head;
    // Counting head in keeps the two ends from overlapping in the shorter string: from "aa" to
    // "aaa" head is 2, so tail stays 0 and one "a" is inserted.
    while (head + tail < same && former[former.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    if (tail > 0 && now[now.size() - tail].isLowSurrogate())
        --tail;
    // The removal goes first, since the offset of the insertion is that in the text without the
    // removed stretch.
    if (const QString removed = former.mid(head, former.size() - head - tail); !removed.isEmpty())
        send(QAccessibleTextRemoveEvent(&owner_, static_cast<int>(head), removed));
    if (const QString inserted = now.mid(head, now.size() - head - tail); !inserted.isEmpty())
        send(QAccessibleTextInsertEvent(&owner_, static_cast<int>(head), inserted));

    if (reportedSelection_.caret != formerSelection.caret)
        send(QAccessibleTextCursorEvent(&owner_, reportedSelection_.caret));
    // A bare caret move, as from {2, 2} to {3, 3}, has been told by the cursor event. Collapsing
    // {2, 5} to {5, 5} leaves the caret alone and is told only here.
    if (reportedSelection_ != formerSelection && !(reportedSelection_.isEmpty() && formerSelection.isEmpty()))
        send(QAccessibleTextSelectionEvent(&owner_, reportedSelection_.start(), reportedSelection_.end()));
}

} // namespace orvane
