/*
 * Checks the item view that stands for a feature in the sidebar and in the feature selector, and
 * the section controller that shows it. The fixture places an item of a chosen layout in the
 * window, and the tests read its content, pixels, colours, badge position and spoken description.
 * The two layouts differ mainly in the badge: the sidebar has a dot inside the icon that starts
 * hidden, the selector a visible, empty holder beside it. Many checks call `settle` first so that
 * layout and drawing have caught up.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/dashboard/features/DashboardSectionViewControllerBase.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using Item = DashboardSectionItemView;
using enum BRXThemeColorBase;
using enum BRXThemeColorOpacity;

class SectionItem : public HostTest {
protected:
    Ref<Item> makeItem(Item::Layouts layout, CGFloat width = 220) {
        auto item = make<Item>(layout);
        item->setIcon(vectorImages::ic_24_info());
        item->label()->setStringValue("Web Shield");
        // Only the width is fixed. The height stays open, so the minimum of 40 checked below comes
        // from the item itself.
        addExactConstraints(*item, width, std::nullopt);
        place(item);
        return item;
    }

    /// What a screen reader is told of the element, beside its name. It must be there.
    std::string description(std::string_view name) {
        const auto heard = heardElement(name);
        EXPECT_TRUE(heard) << name;
        // A missing element has already failed the test, and the empty string merely lets it run
        // on without dereferencing null.
        return heard ? heard->description : "";
    }

    /// The item's content, as the names of the views' classes.
    static std::vector<std::string> content(const Item& item) {
        std::vector<std::string> names;
        for (const auto& view : item.views())
            names.emplace_back(view.as<BRXStatefulLabel>() ? "label" : "icon");
        return names;
    }
};

TEST_F(SectionItem, ItShowsIconAndLabelOrTheIconAloneAndIsNeverLowerThan40) {
    for (const auto layout : {Item::Layouts::leftSideBar, Item::Layouts::featuresSelector}) {
        const auto item = makeItem(layout);
        EXPECT_THAT(content(*item), testing::ElementsAre("icon", "label"));
        EXPECT_GE(item->frame().height(), 40);
        EXPECT_EQ(placeIn(*item->views().front(), *item).minX(), 8);
        EXPECT_EQ(item->views().front()->frame().width(), 24);
        item->showIconOnly();
        // The second call must change nothing, since a caller may ask for the mode that is already
        // shown.
        item->showIconOnly();
        EXPECT_THAT(content(*item), testing::ElementsAre("icon"));
        // The label leaves the view tree but the item keeps it, so its text can still change and
        // still supply the accessible name.
        EXPECT_EQ(item->label()->superview(), nullptr);
        item->label()->setStringValue("Show names");
        EXPECT_EQ(item->accessibilityName(), "Show names") << "the name follows the label that isn't shown";
        settle();
        EXPECT_GE(item->frame().height(), 40);
        item->showFullView();
        EXPECT_THAT(content(*item), testing::ElementsAre("icon", "label"));
    }
}

TEST_F(SectionItem, SelectionChangesBackgroundTextAndIcon) {
    const auto item = makeItem(Item::Layouts::leftSideBar);
    // The point lies 4 in from the left edge. The icon starts at 8, so the pixel shows the
    // background and no part of the content.
    const CGPoint corner{4, item->frame().height() / 2};
    const auto fill = [&] { return pixel(*item, corner); };
    // A pixel elsewhere in the window serves as the colour of an item without a fill.
    const std::uint32_t clear = pixel(*window().contentView(), {700, 500});

    EXPECT_EQ(fill(), clear);
    EXPECT_EQ(item->label()->font(), BRXFontSettings(BRXBrandFont::body2, background).font());
    EXPECT_EQ(item->label()->textColor(), brx::on(surface, secondary));
    const auto icon = findAll<BRXStatefulImageView>(*item).at(0);
    EXPECT_EQ(icon->style().vectorTint(), BRXStatefulSettings<NSColor>(brx::on(surface, secondary)));
    hover(*item, corner);
    const std::uint32_t hovered = fill();
    EXPECT_NE(hovered, clear);
    // The pointer leaves so that the selected fill is first read without the hover state.
    movePointerAway();

    item->setSelected(true);
    settle();
    EXPECT_EQ(fill(), rgba(brx::main()));
    EXPECT_EQ(item->label()->font(), BRXFontSettings(BRXBrandFont::h5, background).font());
    EXPECT_EQ(item->label()->textColor(), brx::on(main, primary));
    EXPECT_EQ(icon->style().vectorTint(), BRXStatefulSettings<NSColor>(brx::on(main, primary)));
    hover(*item, corner);
    // Hovering doesn't alter the fill of a selected item.
    EXPECT_EQ(fill(), rgba(brx::main()));

    item->setSelected(false);
    settle();
    EXPECT_EQ(icon->style().vectorTint(), BRXStatefulSettings<NSColor>(brx::on(surface, secondary)));
    // The pointer still rests on the corner since the last hover, so the item falls back to the
    // hovered fill and not to the clear one.
    EXPECT_EQ(fill(), hovered);
    EXPECT_EQ(item->label()->textColor(), brx::on(surface, secondary));
}

TEST_F(SectionItem, TheKeyboardsFocusShowsOnTheSelectedItemToo) {
    const auto item = makeItem(Item::Layouts::leftSideBar);
    const auto look = [&] { return window().snapshot(); };
    for (const bool isSelected : {false, true}) {
        item->setSelected(isSelected);
        // Focus is taken away before each pass, so the snapshot shows the item unfocused and the
        // tab key has to bring focus back to it.
        window().makeFirstResponder(nullptr);
        settle();
        const CGImage unfocused = look();
        press(NSEvent::Key::tab);
        EXPECT_TRUE(item->isFirstResponder());
        EXPECT_FALSE(look() == unfocused) << (isSelected ? "selected" : "unselected");
    }
}

TEST_F(SectionItem, TheSidebarsDotAndItsMarkAreWhatAReaderHearsOfTheEntry) {
    const auto sidebar = makeItem(Item::Layouts::leftSideBar);
    EXPECT_EQ(description("Web Shield"), "") << "the dot is hidden at first";
    sidebar->badgeView()->setHidden(false);
    // A bare visible dot has a description of its own, which a mark placed in it then replaces.
    EXPECT_EQ(description("Web Shield"), "Needs attention");
    sidebar->showBadge(Item::BadgeTypes::warning);
    EXPECT_EQ(description("Web Shield"), "Warning");
}

TEST_F(SectionItem, TheSelectorsMarkFollowsTheHelpThatTheHostGives) {
    const auto selector = makeItem(Item::Layouts::featuresSelector);
    EXPECT_EQ(description("Web Shield"), "") << "the holder is empty";
    selector->showBadge(Item::BadgeTypes::warning);
    EXPECT_EQ(description("Web Shield"), "Warning");
    selector->setAccessibilityHelp("Protects you as you browse");
    // The host's help comes first, and the mark's word follows after a full stop and a space.
    // Taking the mark away restores the help alone.
    EXPECT_EQ(description("Web Shield"), "Protects you as you browse. Warning");
    selector->showBadge(Item::BadgeTypes::none);
    EXPECT_EQ(description("Web Shield"), "Protects you as you browse");
}

TEST_F(SectionItem, TheSelectorsBadgeStaysBesideTheIconWhicheverWayItIsShown) {
    const auto selector = makeItem(Item::Layouts::featuresSelector);
    const auto icon = findAll<BRXStatefulImageView>(*selector).at(0);
    const auto expectBesideIcon = [&](const char* mode) {
        settle();
        const CGRect shown = placeIn(*icon, *selector);
        // The holder is 16 wide and reaches 4 past the icon's far corner, so the two overlap by
        // 12. An icon from 8 to 32 gives a holder from 20 to 36.
        EXPECT_EQ(placeIn(*selector->badgeView(), *selector),
                  (CGRect{shown.maxX() + 4 - 16, shown.maxY() + 4 - 16, 16, 16}))
            << mode;
    };
    expectBesideIcon("at first");
    selector->showIconOnly();
    expectBesideIcon("the icon alone");
    selector->showFullView();
    expectBesideIcon("the icon and its label");
    selector->showIconOnly();
    expectBesideIcon("the icon alone again");
}

TEST_F(SectionItem, TheBadgeIsADotOnTheSidebarIconAndAHolderBesideTheSelectorIcon) {
    const auto sidebar = makeItem(Item::Layouts::leftSideBar);
    const auto sidebarIcon = findAll<BRXStatefulImageView>(*sidebar).at(0);
    EXPECT_EQ(sidebar->badgeView()->superview(), sidebarIcon.get());
    EXPECT_TRUE(sidebar->badgeView()->isHidden());
    // In the icon's own coordinates the dot covers x from 12 to 24, the right half of an icon 24
    // wide.
    EXPECT_EQ(placeIn(*sidebar->badgeView(), *sidebarIcon), (CGRect{12, 0, 12, 12}));
    sidebar->showBadge(Item::BadgeTypes::warning);
    EXPECT_EQ(sidebar->badgeView()->subviews().size(), 1U);
    // Showing a mark puts it into the dot but doesn't reveal the dot. Whoever owns the sidebar
    // must unhide the badge view as well.
    EXPECT_TRUE(sidebar->badgeView()->isHidden());
    // The sidebar's label refuses to be squeezed, while the selector's label at the end of this
    // test gives way when space is short.
    EXPECT_EQ(sidebar->label()->contentCompressionResistancePriority(NSUserInterfaceLayoutOrientation::horizontal),
              NSLayoutPriority::required);

    const auto selector = makeItem(Item::Layouts::featuresSelector);
    const auto selectorIcon = findAll<BRXStatefulImageView>(*selector).at(0);
    EXPECT_FALSE(selector->badgeView()->isHidden());
    EXPECT_TRUE(selector->badgeView()->subviews().empty());
    const CGRect icon = placeIn(*selectorIcon, *selector);
    EXPECT_EQ(placeIn(*selector->badgeView(), *selector), (CGRect{icon.maxX() + 4 - 16, icon.maxY() + 4 - 16, 16, 16}));
    selector->showBadge(Item::BadgeTypes::warning);
    const auto mark = selector->badgeView()->subviews().at(0).as<BRXStatusView>();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->state(), BRXStatusView::State::warning);
    selector->showBadge(Item::BadgeTypes::none);
    EXPECT_TRUE(selector->badgeView()->subviews().empty());
    selector->showBadge(Item::BadgeTypes::warning);
    // The same mark view returns after it was removed. Holding `mark` keeps the old view alive, so
    // a new one could not pass by reusing its address.
    EXPECT_EQ(selector->badgeView()->subviews().at(0), mark);
    EXPECT_EQ(selector->label()->contentCompressionResistancePriority(NSUserInterfaceLayoutOrientation::horizontal),
              NSLayoutPriority::defaultLow);
}

class Section final : public DashboardSectionViewControllerBase {
public:
    using DashboardSectionViewControllerBase::DashboardSectionViewControllerBase;
};

TEST_F(SectionItem, TheControllerShowsAnItemOfTheFeatureSelector) {
    const auto section = host().makeController<Section>();
    EXPECT_EQ(section->appStatus(), host().appStatus());
    Item& item = section->contentView();
    EXPECT_EQ(&item, section->view().get());
    // The item itself being the badge's parent identifies the selector layout, because in the
    // sidebar the parent is the icon.
    EXPECT_EQ(item.badgeView()->superview(), &item);
}

} // namespace
} // namespace orvane
