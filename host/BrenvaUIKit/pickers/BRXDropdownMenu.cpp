/*
 * Shows the selected option's name and opens a menu of the options in an attached window. A press
 * or a key builds a new menu, and its choice comes back through `choose`, which runs the callback;
 * a selection set in code takes another path and runs none. The border, focus ring and arrow
 * follow the window's own open and close callbacks, so they are right however it closes.
 */
#include "host/BrenvaUIKit/pickers/BRXDropdownMenu.h"

#include "host/BrenvaUIKit/menus/BRXMenuRow.h"
#include "host/BrenvaUIKit/views/Placement.h"

#include <algorithm>

namespace orvane {
namespace {

std::string shownName(const BRXMenuOption& option) {
    return option ? option->alternativeName().value_or(option->name()) : std::string();
}

} // namespace

BRXDropdownMenu::BRXDropdownMenu()
    : arrow_(make<BRXAccessoriesArrowView>(BRXAccessoriesArrowView::Settings{.rotation = BRXRotation::down})) {
    setAccessibilityRole(NSAccessibilityRole::popUpButton);
    const auto label = make<BRXTextField>();
    label->setupAsLabel();
    addExactConstraints(*arrow_, 12, 12);
    setContent(label, arrow_);
    displayer_->windowDidOpenCallback = weakly(this, [this] { showOpen(true); });
    displayer_->windowDidCloseCallback = weakly(this, [this](const auto&) { showOpen(false); });
}

// Selects the first option that can be chosen, then tries the former one, which changes nothing if
// its value is gone. With B selected, new options A and B end on B, and A and C end on A. `former`
// is a copy because the first selection overwrites the field.
void BRXDropdownMenu::setOptions(BRXMenuOptions options) {
    displayer_->closeAttachedWindow();
    options_ = std::move(options);
    const auto former = selectedOption_;
    const auto first = std::ranges::find_if(options_, &BRXDropdownMenuOptionsProtocol::canBeChosen);
    setSelectedOption(first == options_.end() ? nullptr : *first);
    if (former)
        setSelectedOption(former);
    possibleTextsDidChange();
}

void BRXDropdownMenu::append(const BRXMenuOption& option) {
    options_.push_back(option);
    if (!selectedOption_ && option->canBeChosen())
        setSelectedOption(option);
    possibleTextsDidChange();
}

// Looks for an item with the same value and stores this field's own object, not the caller's. A
// null option matches nothing but passes the early return, and so clears the selection and the
// text. An open menu is kept in step.
void BRXDropdownMenu::setSelectedOption(const BRXMenuOption& option) {
    const auto match = std::ranges::find_if(options_, [&](const BRXMenuOption& own) {
        return option && own->type() == BRXDropdownMenuOptionsTypes::item && own->value() == option->value();
    });
    if (option && match == options_.end())
        return;
    selectedOption_ = option ? *match : nullptr;
    showText(shownName(selectedOption_));
    if (const auto menu = menu_.lock())
        menu->setSelectedOption(selectedOption_);
}

std::vector<std::string> BRXDropdownMenu::possibleTexts() const {
    std::vector<std::string> names;
    std::ranges::transform(options_, std::back_inserter(names), shownName);
    return names;
}

// A second press closes the menu, and an empty list never opens one. The options and the selection
// go into the menu before it is sized and shown, since the scrolling at the end needs its key row
// and the list's final height.
void BRXDropdownMenu::performAction() {
    if (options_.empty() || isOpen())
        return displayer_->closeAttachedWindow();
    const auto list = make<BRXScrollMenu>();
    const auto& menu = list->menuView();
    menu_ = menu;
    menu->setOptions(options_);
    menu->setSelectedOption(selectedOption_);
    menu->setAccessibilityLabel(accessibilityName());
    menu->selectedItemChangedCallback = weakly(this, &BRXDropdownMenu::choose);
    list->setProperSize();
    // The menu may be wider than the field for a long name, but not narrower.
    NSLayoutConstraint::activate({list->widthAnchor() >= frame().width()});
    displayer_->openInAttachedWindow(list, *this, {});
    // The selected row starts in the middle, among its neighbours.
    if (auto* row = menu->keyRow())
        row->scrollToVisible(row->bounds().centered({row->bounds().width(), list->frame().height()}));
}

void BRXDropdownMenu::choose(const BRXMenuOption& option) {
    displayer_->closeAttachedWindow();
    selectedOption_ = option;
    showText(shownName(option));
    invokeCallback(*this, selectedItemChangedCallback, option);
}

void BRXDropdownMenu::showOpen(bool isOpen) {
    setActive(isOpen);
    // The accent border marks an open field, so the focus ring is left out until it closes.
    focus().setRingType(isOpen ? NSFocusRingType::none : NSFocusRingType::exterior);
    arrow_->setRotation(isOpen ? BRXRotation::up : BRXRotation::down);
    postAccessibilityNotification(NSAccessibilityNotification::stateChanged);
}

void BRXDropdownMenu::setEnabled(bool enabled) {
    if (!enabled)
        displayer_->closeAttachedWindow();
    BRXFieldView::setEnabled(enabled);
}

void BRXDropdownMenu::stateChanged(States state) {
    BRXFieldView::stateChanged(state);
    arrow_->imageView().stateChanged(state);
}

// An arrow key only opens the menu. A typed character opens it and is then passed on, so that the
// first letter already counts towards the search. The temporary `TypeSelection` just tests whether
// the key is one for typing; the menu does the matching.
bool BRXDropdownMenu::keyDown(const NSEvent& event) {
    const bool isArrow = event.key == NSEvent::Key::downArrow || event.key == NSEvent::Key::upArrow;
    if (!isEnabled() || !(isArrow || TypeSelection().takes(event)))
        return BRXFieldView::keyDown(event);
    performUserAction();
    if (const auto menu = menu_.lock(); menu && !isArrow)
        menu->keyDown(event);
    return true;
}

} // namespace orvane
