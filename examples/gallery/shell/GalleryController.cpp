#include "examples/gallery/shell/GalleryController.h"

#include "UIToolKit/Views.h"
#include "examples/gallery/samples/host/SampleBrands.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXSelectionView.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"
#include "platform/views/scrolling/NSScrollView.h"

namespace orvane::gallery {
namespace {

/// The name of a page.
class SidebarItem final : public BRXStackButton {
public:
    explicit SidebarItem(const std::string& pageName) {
        setTitle(pageName.substr(pageName.find('/') + 1));
        setAccessibilityLabel(pageName);
        style().apply(Arrangement{.stackPaddings = NSEdgeInsets{6, 10, 6, 10},
                                  .stackHorizontalAlignment = NSLayoutAttribute::leading});
        setSelected(false);
    }

    void setSelected(bool selected) override {
        constexpr auto base = BRXThemeColorBase::surface;
        BRXStackButton::setSelected(selected);
        style().apply(controlStyle());
        if (selected)
            style().apply({.background = brx::accent().withAlphaComponent(0.12)});
        firstTitleLabel()->apply({BRXBrandFont::body2, selected ? brx::accent() : brx::on(base)});
    }
};

} // namespace

GalleryController::GalleryController() : pageHolder_(views::make()) {}

void GalleryController::loadView() {
    const auto sidebar = column({makePageList(), make<BRXSeparator>(), makeLookControls()}, 0);
    sidebar->setAlignment(NSLayoutAttribute::width);
    sidebar->setDistribution(NSStackViewDistribution::fill);
    sidebar->layer()->setBackgroundColor(brx::surface());
    addExactConstraints(*sidebar, windowSize.width - GalleryPage::standardSize.width, std::nullopt);

    const auto content = row({sidebar, pageHolder_}, 0, NSLayoutAttribute::height);
    content->setDistribution(NSStackViewDistribution::fill);
    setView(content);
}

Ref<NSView> GalleryController::makePageList() {
    const auto list = column({}, 2);
    list->setAlignment(NSLayoutAttribute::width);
    std::string area;
    for (const PageEntry& entry : allPages()) {
        if (const std::string own = entry.name.substr(0, entry.name.find('/')); std::exchange(area, own) != own) {
            const auto heading = note(area);
            heading->setTextInsets({16, 10, 4, 10});
            list->addArrangedSubview(heading);
        }
        items_.push_back(make<SidebarItem>(entry.name));
        items_.back()->actionBlock = weakly(this, [this, &entry](auto&) { showPage(entry); });
        list->addArrangedSubview(items_.back());
    }

    const auto scrollView = make<NSScrollView>();
    embedView(*setupScrollerAndDocumentView(*scrollView, true, true), list, {0, 12, 16, 12});
    return scrollView;
}

Ref<NSView> GalleryController::makeLookControls() {
    using enum NSUserInterfaceLayoutDirection;
    auto& application = NSApplication::shared();
    const auto controls = column(
        {
            makeLookControl("Brand", "Brenva", "Quorl", BRXTheme::brand() == BRXBrand::quorl,
                            [](bool isQuorl) { setupBrand(isQuorl ? BRXBrand::quorl : BRXBrand::brenva); }),
            makeLookControl(
                "Appearance", "Light", "Dark", application.effectiveAppearance() == NSAppearance::dark,
                [&](bool isDark) { application.setAppearance(isDark ? NSAppearance::dark : NSAppearance::light); }),
            makeLookControl("Direction", "LTR", "RTL", application.userInterfaceLayoutDirection() == rightToLeft,
                            [&](bool isMirrored) {
                                application.setUserInterfaceLayoutDirection(isMirrored ? rightToLeft : leftToRight);
                            }),
        },
        8);
    controls->setEdgeInsets({4, 22, 16, 22});
    controls->setHuggingPriority(NSLayoutPriority::windowSizeStayPut - 1, NSUserInterfaceLayoutOrientation::vertical);
    return controls;
}

Ref<NSView> GalleryController::makeLookControl(const std::string& name, const std::string& first,
                                               const std::string& second, bool isSecond,
                                               std::function<void(bool)> change) {
    const auto control = make<BRXSelectionView>();
    control->setAccessibilityLabel(name);
    control->setItems({{first}, {second}});
    control->setSelectedIndex(isSecond ? 1 : 0);
    control->action = weakly(this, [this, change = std::move(change)](std::size_t index) {
        change(index == 1);
        if (shownPage_)
            showPage(*shownPage_);
    });
    return control;
}

void GalleryController::showPage(const PageEntry& entry) {
    view();
    shownPage_ = &entry;
    for (const auto& item : items_)
        item->setSelected(item->accessibilityLabel() == entry.name);

    const auto former = children();
    const auto page = entry.make();
    addChild(page);
    emplaceContentView(*pageHolder_, page->view(), true);
    for (const auto& child : former)
        child->removeFromParent();
    if (NSWindow* window = view()->window())
        window->setTitle("Orvane Gallery \u2013 " + entry.name);
}

} // namespace orvane::gallery
