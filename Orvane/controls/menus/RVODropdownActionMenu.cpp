/*
 * Opens a menu in an attached window from a button with a title and an arrow, and restyles the
 * button through a style object that points back at it. Setup links the style, wires the window
 * and selection callbacks and then builds the content. A click leads to openMenu, which refreshes
 * the options, fits the width and opens the window. A selection runs the menu view's one selection
 * callback, which closes the window, and the window's own callbacks turn the arrow.
 */
#include "Orvane/controls/menus/RVODropdownActionMenu.h"

#include <algorithm>

namespace orvane {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

// An argument that is left out keeps the stored setting. The settings are stored before the button
// is looked up, so they change even when it is gone.
void RVODropdownActionMenu::DropdownStyle::apply(std::optional<BRXStatefulSettings<NSColor>> colors,
                                                 std::optional<BRXCornerSettings> corner,
                                                 std::optional<BRXStatefulBorder> border,
                                                 std::optional<BRXStatefulSettings<BRXFontSettings>> fonts) {
    colorSettings = colors.value_or(colorSettings);
    borderSettings = border.value_or(borderSettings);
    cornerSettings = corner.value_or(cornerSettings);
    fontSettings = fonts.value_or(fontSettings);
    const auto menu = component.lock();
    if (!menu)
        return;
    // The qualified call reaches the base class's style. The background is sent from the stored
    // setting each time, but corner and border just as they were passed in.
    menu->BRXStackButton::style().apply(
        BRXSimpleButton::Look{.background = colorSettings, .corner = corner, .border = border});
    if (const auto title = menu->firstTitleLabel())
        title->style().apply(fontSettings);
    menu->setNeedsDisplay();
}

void RVODropdownActionMenu::DropdownStyle::apply(CGFloat spacing) {
    contentSpacing = spacing;
    const auto menu = component.lock();
    if (!menu)
        return;
    // The whole arrangement is sent again, though the spacing alone varies.
    menu->BRXStackButton::style().apply(BRXStackButton::Arrangement{
        .stackHorizontalAlignment = NSLayoutAttribute::leading,
        .stackVerticalAlignment = NSLayoutAttribute::centerY,
        .contentOrientation = NSUserInterfaceLayoutOrientation::horizontal,
        .contentAlignment = NSLayoutAttribute::centerY,
        .huggingHorizontalPriority = 250,
        .contentSpacing = spacing,
    });
    menu->setNeedsDisplay();
}

RVODropdownActionMenu::RVODropdownActionMenu(const CGRect& frame)
    // A small secondary button's height and margins, which the style below then recolours.
    : BRXStackButton(Settings{.style = Style::secondary, .size = Size::small}) {
    setFrame(frame);
    setup();
}

void RVODropdownActionMenu::setup() {
    // This must come before setupStyleAndLayout: without the link, the style's apply would store
    // its settings and return without touching the button.
    privateStyle_->component = this;
    setAccessibilityRole(NSAccessibilityRole::menuButton);
    setupStyleAndLayout();
    menuDisplayer_->swallowClickEvent = false;
    // The arrow follows the window's own callbacks, not the calls that ask for opening or closing,
    // so it also turns back when something else closes the window.
    menuDisplayer_->windowDidOpenCallback = weakly(this, [this] { arrowView_->setRotation(BRXRotation::up); });
    menuDisplayer_->windowDidCloseCallback = weakly(this, [this](const std::optional<NSEvent>&) {
        arrowView_->setRotation(BRXRotation::down);
        contextMenu_->menuView()->didClose();
    });
    // This default just closes the window. setMenuItemWasSelectedCallback replaces it, which is
    // why the callback set there closes the menu itself.
    contextMenu_->menuView()->selectedItemChangedCallback =
        weakly(this, [this](const BRXMenuOption&) { menuDisplayer_->closeAttachedWindow(); });
    actionBlock = weakly(this, [this](BRXStatefulView&) { openMenu(); });
}

void RVODropdownActionMenu::setupStyleAndLayout() {
    namespace kit = BRXComponentTypeSettings::BRXStackButton;
    privateStyle_->apply(convertToStatefulColor(kit::background(Style::secondary, BRXThemeColorBase::background)),
                         BRXCornerSettings::round(),
                         kit::border(Style::secondary, Size::medium, BRXThemeColorBase::background), std::nullopt);
    // The least width starts at 0 and gets its real value in openMenu, when the button's width is
    // known. The constraint is kept for that.
    menuWidthConstraint_ = contextMenu_->widthAnchor() >= 0;
    arrowView_->setRotation(BRXRotation::down);
    insert(BRXStackContentWrapper::label(title()), InsertMode::append, NSStackViewGravity::center);
    insert(arrowView_, InsertMode::append, NSStackViewGravity::center);
    NSLayoutConstraint::activate(
        {arrowView_->widthAnchor() == 10, arrowView_->heightAnchor() == 6, menuWidthConstraint_});
    updateLayer();
}

// What comes back is the function installed in the menu view, not the one handed to the setter.
// Calling it also closes the menu, and setting it again wraps it once more.
RVODropdownActionMenu::SelectionCallback RVODropdownActionMenu::menuItemWasSelectedCallback() const {
    return contextMenu_->menuView()->selectedItemChangedCallback;
}

void RVODropdownActionMenu::setMenuItemWasSelectedCallback(const SelectionCallback& callback) {
    // The menu view is reached through this button, so a strong reference here would form a cycle.
    // The menu closes before the callback runs, and an empty callback still leaves the closing in
    // place. If the button is gone, the callback is called all the same.
    contextMenu_->menuView()->selectedItemChangedCallback = [self = Weak<RVODropdownActionMenu>(this),
                                                             callback](const BRXMenuOption& option) {
        if (const auto menu = self.lock())
            menu->closeMenu();
        if (callback)
            callback(option);
    };
}

void RVODropdownActionMenu::closeMenu() {
    menuDisplayer_->closeAttachedWindow();
    contextMenu_->menuView()->didClose();
}

void RVODropdownActionMenu::setOptions(const BRXMenuOptions& options) {
    contextMenu_->menuView()->setOptions(options);
}

void RVODropdownActionMenu::openMenu() {
    // The creator is asked at every opening, and its answer replaces whatever setOptions stored.
    // It comes before the check for content, so an empty answer opens nothing.
    if (menuItemsCreator)
        contextMenu_->menuView()->setOptions(menuItemsCreator());
    if (!contextMenu_->menuView()->hasContent())
        return;
    contextMenu_->setProperSize();
    // The menu is at least as wide as the button. With a button of 120 and a minimum of 200, the
    // width is 200 and the offset below is -40, which is half of the surplus. With a button of 240
    // the width is 240 and the offset 0.
    const CGFloat width = std::max(frame().width(), minimalMenuWidth);
    menuWidthConstraint_->setConstant(width);
    menuDisplayer_->openInAttachedWindow(contextMenu_, *this,
                                         {.showBelow = showMenuBelow,
                                          .makeKey = true,
                                          .withOffset = {-(width - frame().width()) / 2, 0},
                                          .mirrorForRTL = true});
}

} // namespace orvane
