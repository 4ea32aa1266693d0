#pragma once

#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/menus/BRXScrollMenu.h"
#include "host/BrenvaUIKit/popups/BRXAttachedWindowDisplayer.h"
#include "host/BrenvaUIKit/views/BRXAccessoriesArrowView.h"

namespace orvane {

/// A button with a title and an arrow that opens a list of actions under itself, or above, at least as wide as the
/// button. The arrow points up while the list is open. Choosing an action closes the list.
///
/// - Shows: its title and an arrow; while open, the list of actions.
/// - States: closed or open, besides those of any kit button; a click with no options opens nothing.
/// - Keys: Space, and Return where the window has no default button, open the list, which then takes the keys.
/// - Accessibility: a menu button named by its title, which tells that it opens a pop-up; the list is a pop-up menu of
///   its own.
/// - Reports: the chosen option to the selection callback, after the list has closed.
/// - Owner: the view that places it; it keeps its list.
class RVODropdownActionMenu final : public BRXStackButton {
public:
    using SelectionCallback = std::function<void(const BRXMenuOption& option)>;

    /// The button's look. It acts on its menu, and so serves only while that exists.
    class DropdownStyle final : public Object {
    public:
        /// What is absent stays as it was stored. Corner and border are handed on only when given.
        void apply(std::optional<BRXStatefulSettings<NSColor>> colorSettings,
                   std::optional<BRXCornerSettings> cornerSettings, std::optional<BRXStatefulBorder> borderSettings,
                   std::optional<BRXStatefulSettings<BRXFontSettings>> fontSettings);
        /// Between the title and the arrow.
        void apply(CGFloat contentSpacing);

        Weak<RVODropdownActionMenu> component;
        BRXStatefulSettings<BRXFontSettings> fontSettings = BRXComponentTypeSettings::Control::font(
            BRXComponentType::Control::Style::secondary, BRXComponentType::Control::Size::small,
            BRXThemeColorBase::background);
        BRXStatefulSettings<NSColor> colorSettings = statefulSettings::clear();
        BRXStatefulBorder borderSettings = BRXStatefulBorder::noBorder();
        BRXCornerSettings cornerSettings = BRXCornerSettings::radius(2.0);
        CGFloat contentSpacing = 8.0;
    };

    explicit RVODropdownActionMenu(const CGRect& frame = {});

    DropdownStyle& style() const { return *privateStyle_; }
    CGFloat accessoryArrowSpacing() const { return privateStyle_->contentSpacing; }
    void setAccessoryArrowSpacing(CGFloat spacing) { privateStyle_->apply(spacing); }

    /// Otherwise the list opens above the button.
    bool showMenuBelow = true;
    /// The list is at least as wide as this and as the button.
    CGFloat minimalMenuWidth = 0;
    /// Asked for the options at every click, in place of those that were set.
    std::function<BRXMenuOptions()> menuItemsCreator;

    const Ref<BRXAccessoriesArrowView>& arrowView() const { return arrowView_; }
    BRXMenu::InternalStructure internalStruct() const { return contextMenu_->menuView()->internalStructure; }
    void setInternalStruct(BRXMenu::InternalStructure structure) {
        contextMenu_->menuView()->internalStructure = structure;
    }

    /// The handler that the list runs for a choice: until one is written, it only closes the list.
    SelectionCallback menuItemWasSelectedCallback() const;
    /// Runs after the list has closed.
    void setMenuItemWasSelectedCallback(const SelectionCallback& callback);

    /// They stay until replaced, here or by `menuItemsCreator`.
    void setOptions(const BRXMenuOptions& options);

private:
    void setupStyleAndLayout();
    void setup();
    void openMenu();
    void closeMenu();

    Ref<DropdownStyle> privateStyle_ = make<DropdownStyle>();
    Ref<BRXAccessoriesArrowView> arrowView_ = make<BRXAccessoriesArrowView>();
    Ref<BRXScrollMenu> contextMenu_ = make<BRXScrollMenu>();
    Ref<BRXAttachedWindowDisplayer> menuDisplayer_ = make<BRXAttachedWindowDisplayer>();
    Ref<NSLayoutConstraint> menuWidthConstraint_;
};

} // namespace orvane
