/*
 * Builds a screen's header from a title-bar strip and, below it, a view with the title and
 * subtitle stacks. didConstruct places the strip alone; setupContent then adds the text part,
 * updates its texts or takes it away, and changes the strip's height through one stored
 * constraint. The back button is made on demand inside the strip, but its leading edge is tied to
 * the window's content view, so its placement is tried again whenever the layout, the button or
 * the window changes. A click reports, asks the stored predicate and then navigates.
 */
#include "Orvane/screens/header/RVOScreenHeaderView.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/LayoutPriorities.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/navigation/Navigator.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/views/NSViewController.h"
#include "platform/views/NSWindow.h"

namespace orvane {
namespace {

using enum NSUserInterfaceLayoutOrientation;
using namespace ORVLayoutConstants;

constexpr CGFloat newTitleBarHeight = 24;
constexpr CGFloat titleBarHeight = 38;

} // namespace

BRXBrandFont RVOScreenHeaderView::Settings::titleFont() {
    return BRXBrandFont::h1;
}

// Built once and shared by the headers, so it is never changed in place: setupContent derives a
// copy with another alignment through with().
const BRXFontSettings& RVOScreenHeaderView::Settings::titleFontSettings() {
    static const BRXFontSettings settings(titleFont(), BRXThemeColorBase::background, NSTextAlignment::center,
                                          BRXThemeColorOpacity::primary);
    return settings;
}

BRXBrandFont RVOScreenHeaderView::Settings::subtitleFont() {
    return BRXBrandFont::body2;
}

const BRXFontSettings& RVOScreenHeaderView::Settings::subtitleFontSettings() {
    static const BRXFontSettings settings(subtitleFont(), BRXThemeColorBase::background, NSTextAlignment::center,
                                          BRXThemeColorOpacity::secondary);
    return settings;
}

RVOScreenHeaderView::RVOScreenHeaderView(const CGRect& frame)
    : NSView(frame), titleStack_(HStack({.spacing = 16,
                                         .alignment = NSLayoutAttribute::centerY,
                                         .distribution = NSStackViewDistribution::fillEqually,
                                         .gravity = NSStackViewGravity::leading})),
      subtitleStack_(HStack({.spacing = 4, .alignment = NSLayoutAttribute::centerY})) {}

// setupTitleBar is virtual, and a call from the constructor would not reach a subclass's override,
// so it is made here instead.
void RVOScreenHeaderView::didConstruct() {
    NSView::didConstruct();
    setupTitleBar();
}

// Makes and styles the label on first use. A label given through setTitle before that is returned
// as it is, without these settings.
const Ref<BRXLabel>& RVOScreenHeaderView::title() {
    if (!title_) {
        title_ = make<BRXLabel>();
        title_->setString(std::nullopt);
        title_->apply(Settings::titleFontSettings());
        title_->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow, horizontal);
        title_->setLineFragmentPadding(4);
    }
    return title_;
}

const Ref<BRXTextField>& RVOScreenHeaderView::subtitle() {
    if (!subtitle_) {
        subtitle_ = make<BRXTextField>();
        subtitle_->setupAsLabel();
        subtitle_->apply(Settings::subtitleFontSettings());
        subtitle_->setLineBreakMode(NSLineBreakMode::byWordWrapping);
        subtitle_->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow, horizontal);
    }
    return subtitle_;
}

const Ref<NSStackView>& RVOScreenHeaderView::backButtonStack() {
    if (!backButtonStack_) {
        backButtonStack_ = HStack({.spacing = 12, .alignment = NSLayoutAttribute::centerY});
        backButtonStack_->setHuggingPriority(NSLayoutPriority::required, horizontal);
        backButtonStack_->setHuggingPriority(NSLayoutPriority::required, vertical);
    }
    return backButtonStack_;
}

const Ref<NSStackView>& RVOScreenHeaderView::settingsStack() {
    if (!settingsStack_) {
        settingsStack_ = HStack({.spacing = 8, .alignment = NSLayoutAttribute::centerY});
        settingsStack_->setHuggingPriority(NSLayoutPriority::required, horizontal);
    }
    return settingsStack_;
}

void RVOScreenHeaderView::setupTitleBar() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    title()->setContentCompressionResistancePriority(NSLayoutPriority::required, vertical);
    title()->setContentHuggingPriority(NSLayoutPriority::required, horizontal);
    // One step above defaultHigh, so the stacks hold their height more firmly than views that hug
    // at defaultHigh itself.
    titleStack_->setHuggingPriority(NSLayoutPriority::defaultHigh + 1, vertical);
    subtitleStack_->setHuggingPriority(NSLayoutPriority::defaultHigh + 1, vertical);
    // The strip fills the header here, so the strip's height constraint also sets the height of
    // the whole header until texts are laid out.
    emplaceContentView(*this, titleBarView_, true);
    titleBarHightConstraint_ = activate(titleBarView_->heightAnchor() == newTitleBarHeight);
}

void RVOScreenHeaderView::hideTitlebarView() {
    // The constraint stays active with a new constant, so setupContent can bring the strip back by
    // setting 38. setupTitleBar must have run first, as it makes the constraint.
    titleBarHightConstraint_->setConstant(0);
}

void RVOScreenHeaderView::hideBackButton() {
    if (backButton_)
        backButton_->setHidden(true);
}

void RVOScreenHeaderView::setupContent(const Content& content) {
    // This branch also serves a header that never had texts: its strip then grows from 24 to 38
    // points.
    if (!content.title && !content.subtitle) {
        // The stacks' constraints stay with the header view, which leaves; a later layout makes them afresh.
        NSLayoutConstraint::deactivate(headerView_->constraints());
        emplaceContentView(*this, titleBarView_, true);
        titleBarHightConstraint_->setConstant(titleBarHeight);
        // The button's leading constraint reaches outside the header, so it is made again once the
        // strip has been placed anew.
        updateBackButtonPlacement();
        return;
    }
    layoutSetupContent(content.alignment, content.leadingPadding, content.trailingPadding);
    const NSTextAlignment textAlignment = orvane::textAlignment(content.alignment);
    const NSStackViewGravity gravity = stackGravity(content.alignment);
    // Alignment is applied only to a text that is given. If a later call centres a new subtitle
    // without a title, the old title keeps its former alignment.
    if (content.title) {
        title()->setStringValue(*content.title);
        title()->apply(Settings::titleFontSettings().with({.alignment = textAlignment}));
        // This replaces the views in that gravity area, so a view put beside the title with the
        // same gravity has to be added after setupContent, not before.
        titleStack_->setViews({title()}, gravity);
    }
    if (content.subtitle) {
        subtitle()->setStringValue(*content.subtitle);
        subtitle()->apply(Settings::subtitleFontSettings().with({.alignment = textAlignment}));
        subtitleStack_->setViews({subtitle()}, gravity);
    }
}

void RVOScreenHeaderView::layoutSetupContent(HorizontalAlignment alignment, std::optional<CGFloat> leadingPadding,
                                             std::optional<CGFloat> trailingPadding) {
    // The text part is already laid out, so its constraints stay. Paddings given in a later call
    // have no effect, and a change from natural to center alters the text alignment and gravity
    // but not these anchors.
    if (headerView_->superview())
        return;
    // The bottom edge is left out, because the text part goes between the strip and the header's
    // bottom.
    emplaceContentView(*this, titleBarView_,
                       {NSLayoutAttribute::leading, NSLayoutAttribute::top, NSLayoutAttribute::trailing}, true);
    titleBarHightConstraint_->setConstant(titleBarHeight);
    addAutolayoutSubviews(*headerView_, {titleStack_, subtitleStack_});

    const CGFloat leading = leadingPadding.value_or(ScreenHeaderLeadingPadding);
    // The trailing value is added to the edge, hence its sign: with -40 in a header 800 points
    // wide, the title ends at 760 or before.
    const CGFloat trailing = trailingPadding.value_or(ScreenHeaderTrailingPadding);
    NSView& header = *headerView_;
    // These form an unbroken vertical chain from strip to title to subtitle to the header's
    // bottom, so the contents decide the header's height. Without one of the links that height
    // would be open.
    NSLayoutConstraints constraints{
        header.topAnchor() == titleBarView_->bottomAnchor(),
        header.leadingAnchor() == leadingAnchor(),
        header.trailingAnchor() == trailingAnchor(),
        header.bottomAnchor() == bottomAnchor(),
        titleStack_->topAnchor() == header.topAnchor() + ScreenTopPadding,
        titleStack_->trailingAnchor() <= header.trailingAnchor() + trailing,
        subtitleStack_->topAnchor() == titleStack_->bottomAnchor(),
        subtitleStack_->bottomAnchor() == header.bottomAnchor(),
        subtitleStack_->trailingAnchor() <= header.trailingAnchor() + ScreenTrailingPadding,
    };
    // Centred stacks get only a lower bound at the leading side, which leaves them free to sit in
    // the middle. The other alignments, invertedNatural included, fix the leading edge and also
    // limit the subtitle's width.
    if (alignment == HorizontalAlignment::center) {
        constraints =
            constraints + NSLayoutConstraints{
                              titleStack_->leadingAnchor() >= header.leadingAnchor() + leading,
                              titleStack_->centerXAnchor() == header.centerXAnchor(),
                              subtitleStack_->leadingAnchor() >= header.leadingAnchor() + ScreenLeadingPadding,
                              subtitleStack_->centerXAnchor() == header.centerXAnchor(),
                          };
    } else {
        constraints = constraints + NSLayoutConstraints{
                                        titleStack_->leadingAnchor() == header.leadingAnchor() + leading,
                                        subtitleStack_->leadingAnchor() == titleStack_->leadingAnchor(),
                                        subtitleStack_->widthAnchor() <= ScreenHeaderSubtitleWidth,
                                    };
    }
    // Constraints may be built between unrelated views but not activated, so the text part joins
    // the header before the next line.
    addAutolayoutSubviews(*this, {headerView_});
    NSLayoutConstraint::activate(constraints);
    updateBackButtonPlacement();
}

// The title stack receives this wrapper and not the view itself, so code that looks for the view
// among the stack's direct children will not find it.
Ref<NSView> RVOScreenHeaderView::wrapForTitle(Ref<NSView> view) {
    const auto wrapper = HStack({.spacing = 0,
                                 .alignment = NSLayoutAttribute::centerY,
                                 .views = {std::move(view)},
                                 .gravity = NSStackViewGravity::leading});
    wrapper->setContentHuggingPriority(NSLayoutPriority::required, horizontal);
    return wrapper;
}

void RVOScreenHeaderView::prependViewToTitle(Ref<NSView> view, NSStackViewGravity gravity) {
    titleStack_->insertView(wrapForTitle(std::move(view)), 0, gravity);
    // The narrower spacing stays for later contents too, since setupContent does not set it back
    // to 16.
    titleStack_->setSpacing(8);
}

void RVOScreenHeaderView::addViewToTitle(Ref<NSView> view, NSStackViewGravity gravity) {
    titleStack_->addView(wrapForTitle(std::move(view)), gravity);
}

void RVOScreenHeaderView::embed(NSView& inView) {
    // The bottom stays free, so the header keeps the height that its own constraints give it.
    emplaceContentView(inView, this, {NSLayoutAttribute::top, NSLayoutAttribute::leading, NSLayoutAttribute::trailing},
                       false);
}

Ref<BRXStatefulView> RVOScreenHeaderView::makeBackButton() {
    const BRXAssetSettings assets{
        .assets = {.normal = images::vector(vectorImages::ic_24_arrow_back())},
        .opacity = {1.0, 0.2, 0.4, 0.0},
    };
    const auto button = make<BRXStackButton>(BRXStackButton::Settings{
        .assets = assets,
        .style = BRXComponentType::Control::Style::plain,
        .accessibilityId = accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::back,
                                                            accessibilityIdentifiers::Role::button),
    });
    addSizeConstraints(*button, 24);
    button->setAccessibilityLabel(SharedTexts::Back());
    return button;
}

void RVOScreenHeaderView::wireBackButton(BRXStatefulView& button, const BackButton& settings) {
    button.setHidden(false);
    brx_accessibilitySet(button, {.title = SharedTexts::Back(), .role = NSAccessibilityRole::button});
    // The header holds the button and the button holds this block, so a strong reference back
    // would keep all of them alive. Reporting and navigator are copied in, while the predicate is
    // read from the header at each click and can therefore be replaced later.
    button.actionBlock = weakly(this, [this, reporting = settings.reporting, navigatorId = settings.navigatorId](
                                          auto& sender) { handleBackButtonClick(reporting, navigatorId, sender); });
}

void RVOScreenHeaderView::handleBackButtonClick(const Reporting& reporting,
                                                const std::optional<std::string>& navigatorId,
                                                BRXStatefulView& sender) {
    reporting.reportButtonClick(sender);
    // The local copy keeps the function alive while it runs, even if it installs another
    // predicate. An empty one counts as consent.
    if (const auto predicate = backButtonPredicate_; predicate && !predicate())
        return;
    navigateBack(navigatorId.value_or(NavigatorID::MainNavigatorID));
}

void RVOScreenHeaderView::setupBackButton(const BackButton& settings) {
    if (!backButton_) {
        const auto button = makeBackButton();
        wireBackButton(*button, settings);
        backButtonStack()->setViews({button}, NSStackViewGravity::center);
        addAutolayoutSubviews(*titleBarView_, {backButtonStack()});
        // The button reaches the strip through its stack, so both must be added before this
        // constraint is activated.
        activate(button->centerYAnchor() == titleBarView_->centerYAnchor());
        // Set before the placement below, which returns early while there is no button.
        backButton_ = button;
    }
    updateBackButtonPlacement();
    // An empty predicate keeps the earlier one, which at first always says yes.
    if (settings.predicate)
        backButtonPredicate_ = settings.predicate;
}

void RVOScreenHeaderView::updateBreadCrumbs(const std::vector<std::string>&) {
    // The crumbs are not read. The stack is reset to the back button alone, so other views in the
    // same gravity area leave it.
    if (backButton_)
        backButtonStack()->setViews({backButton_}, NSStackViewGravity::center);
}

// The overrides keep what they are given, so these take it by value though the base does nothing with it.
// NOLINTBEGIN(performance-unnecessary-value-param)
void RVOScreenHeaderView::setupSettingsButton(const std::string&, const Reporting&, std::function<bool()>) {}

void RVOScreenHeaderView::setupRescanButton(std::function<void(BRXStatefulView&)>) {}
// NOLINTEND(performance-unnecessary-value-param)

void RVOScreenHeaderView::updateBackButtonPlacement() {
    // An early return loses nothing when the header has no window yet, because viewDidMoveToWindow
    // tries again. viewIfLoaded is used so that placing a button does not force the controller's
    // view to load.
    if (!backButton_ || !backButton_->superview() || !window() || !window()->contentViewController())
        return;
    NSView* content = window()->contentViewController()->viewIfLoaded();
    if (!content)
        return;
    // The old constraint may refer to the content view of an earlier window, and leaving it active
    // would pin the button twice.
    if (backButtonLeadingConstraint_)
        backButtonLeadingConstraint_->setActive(false);
    // The offset counts from the content view and not from the header: in a header that starts 30
    // points into the content view, the button stands 66 points from the header's own edge.
    backButtonLeadingConstraint_ =
        activate(backButton_->leadingAnchor() == content->leadingAnchor() + backButtonOffset_);
}

// Runs on leaving a window too; window() is then null and the placement returns without changes.
void RVOScreenHeaderView::viewDidMoveToWindow() {
    NSView::viewDidMoveToWindow();
    updateBackButtonPlacement();
}

} // namespace orvane
