/*
 * Makes the context menu of a log event and answers the text search for two kinds of detail. A
 * choice from the menu is remembered and, if it is to show or hide, written to the event's
 * expanded state, from which the next menu decides which of the two to offer.
 */
#include "examples/gallery/samples/host/SampleEvent.h"

#include "host/BrenvaUIKit/menus/BRXValueOption.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/Strings.h"

namespace orvane::gallery {
namespace {

// These texts are also the keys by which the handler tells the options apart, so the menu and the
// handler have to use the same constants.
constexpr const char* copyOption = "Copy description";
constexpr const char* showOption = "Show details";
constexpr const char* hideOption = "Hide details";

BRXMenuOptions options(std::initializer_list<std::string> names) {
    BRXMenuOptions menu;
    for (const auto& name : names) {
        menu.emplace_back(make<BRXValueOption<std::string>>(
            name, name, name, accessibilityIdentifiers::action(name, accessibilityIdentifiers::Role::option)));
    }
    return menu;
}

} // namespace

Ref<ORVContextMenu> SampleEvent::createContextMenu(const Reporting& reporting) {
    auto menu = make<ORVContextMenu>(reporting, 200, ORVContextMenu::HorizontalPosition::trailing,
                                     ORVContextMenu::VerticalPosition::below);
    // An event without an expanded state has nothing to show or hide, so its menu offers the copy
    // option alone.
    const auto state = expanded();
    menu->set(state ? options({copyOption, state->value() ? hideOption : showOption}) : options({copyOption}),
              weakly(this, [this](const BRXMenuOption& option) {
                  chosen_ = option->name();
                  // Choosing to show assigns true and choosing to hide assigns false; copying
                  // leaves the state as it is.
                  if (const auto state = expanded(); state && option->name() != copyOption)
                      state->assign(option->name() == showOption);
              }));
    return menu;
}

bool SampleSeverityDetail::matches(const std::string& text) const {
    // An empty search text matches every detail.
    return text.empty() || searchedTitle_.contains(text);
}

bool SampleNoteDetail::matches(const std::string& text) const {
    return text.empty() || searchedText_.contains(text);
}

} // namespace orvane::gallery
