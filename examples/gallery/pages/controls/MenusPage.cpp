/*
 * Registers one page of menus under three names, which differ in the menu that is opened before a
 * screenshot. Context menus are built together with their buttons; a button refers to its menu
 * weakly, and the page's list keeps the menu alive. A choice in any enabled menu ends in
 * showChoice, which writes the outcome line. One context menu takes its options from the page as
 * its delegate, and a flag carries the last choice over to its next opening.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/controls/menus/ORVContextMenu.h"
#include "Orvane/controls/menus/RVODropdownActionMenu.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXImageButton.h"
#include "host/BrenvaUIKit/menus/BRXValueOption.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;
using Position = ORVContextMenu::HorizontalPosition;

// Uses one string as the value and as the names of each option, and derives the accessibility
// identifier from it too. Handlers that compare name() depend on this, so a changed label must
// also be changed where it is compared.
BRXMenuOptions actions(std::initializer_list<const char*> names) {
    BRXMenuOptions options;
    for (const char* name : names) {
        options.emplace_back(make<BRXValueOption<std::string>>(
            name, name, name, accessibilityIdentifiers::action(name, accessibilityIdentifiers::Role::option)));
    }
    return options;
}

/// Context menus that open from a row's more-options button, and drop-downs of actions.
class MenusPage final : public CataloguePage, public ORVContextMenuDelegate {
public:
    enum class Open { nothing, contextMenu, actionMenu };

    explicit MenusPage(Open open)
        : CataloguePage("Menus", "Short menus of actions that open beside the button that asks for them."),
          open_(open) {}

    // Presses the button instead of opening the menu directly, so the screenshot takes the same
    // path as a click. The context menu case needs viewDidLoad to have run, since that fills
    // buttons_; the first button there belongs to the menu that opens below from the leading end.
    void prepareForScreenshot() override {
        if (open_ == Open::contextMenu)
            buttons_.front()->performUserAction();
        else if (open_ == Open::actionMenu)
            export_->performUserAction();
    }

    // Ignores which menu asks, because the page is the delegate of just one. While quarantined_ is
    // false the first option is "Move to quarantine"; once it is true, the same place holds
    // "Restore".
    BRXMenuOptions menuOptions(ORVContextMenu&) override {
        return actions({quarantined_ ? "Restore" : "Move to quarantine", "Show in folder", "Copy path"});
    }
    // The counter goes up before it is written, so the first closing shows 1. Only the menu with a
    // delegate reports here.
    void menuDidClose() override { closings_->setStringValue("Closed " + std::to_string(++closed_) + " times"); }

private:
    void viewDidLoad() override {
        addSection("Context menu", makeContextMenus());
        addSection("Drop-down of actions", makeActionMenus());
        addSection("Outcome", row({outcome_, closings_}, 24));
    }

    Ref<NSView> makeContextMenus() {
        NSViews samples;
        // The first entry spells out std::tuple and so fixes the element type; the two braced
        // entries after it are converted to that type.
        for (const auto& [x, y, caption] :
             {std::tuple(Position::leading, ORVContextMenu::VerticalPosition::below, "Below, from the leading end"),
              {Position::center, ORVContextMenu::VerticalPosition::below, "Centred"},
              {Position::trailing, ORVContextMenu::VerticalPosition::above, "Above, from the trailing end"}}) {
            const auto menu = make<ORVContextMenu>(host_->reporting(), 180, x, y);
            menu->set(actions({"Restore", "Restore and add exception", "Send for analysis", "Delete"}),
                      weakly(this, [this](const BRXMenuOption& option) { showChoice(option); }));
            const auto button = addMoreButton(menu, Style::plain, "More options");
            samples.push_back(captioned(button, caption));
        }
        // This one asks its delegate at each opening.
        const auto asking =
            make<ORVContextMenu>(host_->reporting(), 200, Position::leading, ORVContextMenu::VerticalPosition::below);
        asking->setDelegate(this);
        asking->setAction(weakly(this, [this](const BRXMenuOption& option) {
            // Moving to quarantine sets the flag, restoring clears it, and any other choice leaves
            // it as it was. After "Move to quarantine", for example, "Copy path" fails the first
            // test but passes the second as true && true, so the next opening still offers
            // "Restore".
            quarantined_ = option->name() == "Move to quarantine" || (quarantined_ && option->name() != "Restore");
            showChoice(option);
        }));
        const auto button = addMoreButton(asking, Style::secondary, "More options for the file");
        samples.push_back(captioned(button, "Options from its delegate"));
        return row(samples, 40, NSLayoutAttribute::bottom);
    }

    /// A button that opens `menu`, which the page keeps.
    Ref<BRXImageButton> addMoreButton(const Ref<ORVContextMenu>& menu, Style style, std::string name) {
        auto button = make<BRXImageButton>(BRXStackButton::Settings{
            .vectorImage = vectorImages::ic_24_more_horiz(), .style = style, .size = Size::medium});
        // The button shows just an icon, so assistive technology needs a name in words, and the
        // role tells it that a press opens a menu.
        button->setAccessibilityTitle(std::move(name));
        button->setAccessibilityRole(NSAccessibilityRole::menuButton);
        // Captures the menu weakly, so the block alone doesn't keep it alive. If the menu is gone,
        // a press does nothing.
        button->actionBlock = [menu = Weak<ORVContextMenu>(menu)](BRXStatefulView& sender) {
            if (const auto shown = menu.lock())
                shown->openMenu(sender);
        };
        // This entry keeps the menu alive after the function returns; without it the weak
        // reference above would have no owner on the page to rely on.
        menus_.push_back(menu);
        // Order matters here, as prepareForScreenshot takes the first button in the list.
        buttons_.push_back(button);
        return button;
    }

    Ref<NSView> makeActionMenus() {
        // This menu is a field because prepareForScreenshot has to press it later; the other three
        // are needed only while the section is built.
        export_->setTitle("Export report");
        export_->setOptions(actions({"As a PDF file", "As a CSV table", "As plain text"}));
        export_->setMenuItemWasSelectedCallback(weakly(this, [this](const BRXMenuOption& o) { showChoice(o); }));

        const auto sort = make<RVODropdownActionMenu>();
        sort->setTitle("Sort");
        sort->minimalMenuWidth = 200;
        // A function in place of a fixed list: the options are made when the menu asks for them,
        // so they could follow a state that changes between clicks. It captures nothing and
        // therefore can't outlive anything it uses.
        sort->menuItemsCreator = [] { return actions({"By name", "By date found", "By severity"}); };
        sort->setMenuItemWasSelectedCallback(weakly(this, [this](const BRXMenuOption& o) { showChoice(o); }));

        const auto above = make<RVODropdownActionMenu>();
        above->setTitle("Open above");
        above->showMenuBelow = false;
        above->setAccessoryArrowSpacing(16);
        above->setOptions(actions({"Pause for an hour", "Pause until tomorrow", "Pause until I turn it on"}));
        above->setMenuItemWasSelectedCallback(weakly(this, [this](const BRXMenuOption& o) { showChoice(o); }));

        const auto disabled = make<RVODropdownActionMenu>();
        disabled->setTitle("Unavailable");
        disabled->setOptions(actions({"Nothing to do"}));
        // A disabled menu can't be opened, so it gets no callback for a choice.
        disabled->setEnabled(false);
        return row({captioned(export_, "Options set once"), captioned(sort, "Made at each click, at least 200 wide"),
                    captioned(above, "Above, with a wider gap"), captioned(disabled, "Disabled")},
                   24, NSLayoutAttribute::bottom);
    }

    void showChoice(const BRXMenuOption& option) { outcome_->setStringValue("You chose: " + option->name()); }

    Open open_;
    // Gives the context menus their reporting. It is declared before menus_, so the page lets go
    // of its menus before it lets go of the host.
    Ref<SampleHost> host_ = make<SampleHost>();
    std::vector<Ref<ORVContextMenu>> menus_;
    std::vector<Ref<BRXImageButton>> buttons_;
    Ref<RVODropdownActionMenu> export_ = make<RVODropdownActionMenu>();
    Ref<NSTextField> outcome_ = note("Nothing chosen yet");
    Ref<NSTextField> closings_ = note("The delegate's menu hasn't closed yet");
    // True after the sample file was moved to quarantine and until it is restored; it is read
    // again at each opening.
    bool quarantined_ = false;
    int closed_ = 0;
};

// The three registrations pass a different Open value to the same constructor, so the pages look
// alike until prepareForScreenshot runs.
const PageRegistration<MenusPage> closed("controls/menus", MenusPage::Open::nothing);
const PageRegistration<MenusPage> contextMenu({.name = "controls/menus-context", .title = "Menus, context"},
                                              MenusPage::Open::contextMenu);
const PageRegistration<MenusPage> actionMenu({.name = "controls/menus-actions", .title = "Menus, actions"},
                                             MenusPage::Open::actionMenu);

} // namespace
} // namespace orvane::gallery
