#pragma once

#include "Orvane/screens/header/TitleBarView.h"
#include "UIToolKit/HorizontalAlignment.h"
#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/text/BRXLabel.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// The top of every screen: a title-bar strip, which holds the back button, over a title and a subtitle.
///
/// A new header is the 24-point strip alone. The first `setupContent` with a text lays out the title and subtitle
/// under a 38-point strip; later ones change only texts, alignment and gravities, until one without texts takes them
/// away again.
///
/// - Shows: the strip with the back button, the title and the subtitle, and the views put beside them.
/// - States: with or without texts; the back button shown or hidden.
/// - Keys: those of its buttons.
/// - Accessibility: the back button is a button named "Back"; the title and subtitle are read as text.
/// - Reports: the click on Back through the `Reporting` given with it, before it asks the navigator to go back.
/// - Owner: the screen view at whose top it stands.
class RVOScreenHeaderView : public NSView {
public:
    /// The looks of the header's texts.
    struct Settings {
        static BRXBrandFont titleFont();
        static const BRXFontSettings& titleFontSettings();
        static BRXBrandFont subtitleFont();
        static const BRXFontSettings& subtitleFontSettings();
    };

    /// The header's texts and where its title stack sits; what is absent stays as it is.
    struct Content {
        std::optional<std::string> title;
        std::optional<std::string> subtitle;
        // These two don't move anything: the title always starts 24 points under the strip, and the subtitle ends
        // at the bottom of the header.
        std::optional<CGFloat> titleBarTopPadding;
        std::optional<CGFloat> bottomPadding;
        /// Of the title stack. A trailing padding is negative.
        std::optional<CGFloat> leadingPadding;
        std::optional<CGFloat> trailingPadding;
        HorizontalAlignment alignment = HorizontalAlignment::natural;
    };

    /// What the back button reports, whether it may go back, and which navigator it asks.
    struct BackButton {
        Reporting reporting;
        /// Asked after the click has been reported; false keeps the screen.
        std::function<bool()> predicate;
        /// Without one, the main navigator goes back.
        std::optional<std::string> navigatorId;
        /// Shown nowhere yet.
        std::vector<std::string> breadCrumbs;
    };

    explicit RVOScreenHeaderView(const CGRect& frame = {});

    virtual const Ref<BRXLabel>& title();
    virtual void setTitle(Ref<BRXLabel> title) { title_ = std::move(title); }
    virtual const Ref<BRXTextField>& subtitle();
    virtual void setSubtitle(Ref<BRXTextField> subtitle) { subtitle_ = std::move(subtitle); }
    const Ref<NSStackView>& titleStack() const { return titleStack_; }
    const Ref<NSStackView>& subtitleStack() const { return subtitleStack_; }
    /// The header never places it: that is up to the screen.
    virtual const Ref<NSStackView>& settingsStack();
    virtual void setSettingsStack(Ref<NSStackView> stack) { settingsStack_ = std::move(stack); }
    const Ref<TitleBarView>& titleBarView() const { return titleBarView_; }
    /// Null until the first `setupBackButton`.
    const Ref<BRXStatefulView>& backButton() const { return backButton_; }

    virtual void setupTitleBar();
    /// Until the next `setupContent` that lays out afresh or has neither text.
    virtual void hideTitlebarView();
    /// For good: the header shows it no more.
    virtual void hideBackButton();
    virtual void setupContent(const Content& content);
    /// Sets the title stack's spacing to 8.
    virtual void prependViewToTitle(Ref<NSView> view, NSStackViewGravity gravity);
    virtual void addViewToTitle(Ref<NSView> view, NSStackViewGravity gravity);
    /// 96 points from the leading edge of the window's content view controller's view, once there is one.
    virtual void updateBackButtonPlacement();
    /// Makes the button the first time. A later call only places it again and, where it has one, takes a new
    /// predicate: the reporting and the navigator stay those of the first call.
    virtual void setupBackButton(const BackButton& settings);
    virtual void updateBreadCrumbs(const std::vector<std::string>& breadCrumbs);
    /// For a subclass: the header has neither button.
    virtual void setupSettingsButton(const std::string& route, const Reporting& reporting,
                                     std::function<bool()> predicate);
    virtual void setupRescanButton(std::function<void(BRXStatefulView&)> action);

    /// Pins the header to the top, leading and trailing edges of `view`.
    void embed(NSView& inView);

protected:
    void didConstruct() override;
    void viewDidMoveToWindow() override;

private:
    void layoutSetupContent(HorizontalAlignment alignment, std::optional<CGFloat> leadingPadding,
                            std::optional<CGFloat> trailingPadding);
    static Ref<BRXStatefulView> makeBackButton();
    void wireBackButton(BRXStatefulView& button, const BackButton& settings);
    /// Reports every click, then goes back unless the predicate says no.
    void handleBackButtonClick(const Reporting& reporting, const std::optional<std::string>& navigatorId,
                               BRXStatefulView& sender);
    const Ref<NSStackView>& backButtonStack();
    Ref<NSView> wrapForTitle(Ref<NSView> view);

    Ref<TitleBarView> titleBarView_ = make<TitleBarView>();
    Ref<NSView> headerView_ = make<NSView>();
    Ref<BRXLabel> title_;
    Ref<BRXTextField> subtitle_;
    Ref<NSStackView> titleStack_;
    Ref<NSStackView> subtitleStack_;
    CGFloat backButtonOffset_ = 96;
    Ref<BRXStatefulView> backButton_;
    std::function<bool()> backButtonPredicate_ = [] { return true; };
    Ref<NSStackView> backButtonStack_;
    Ref<NSStackView> settingsStack_;
    Ref<NSLayoutConstraint> titleBarHightConstraint_;
    Ref<NSLayoutConstraint> backButtonLeadingConstraint_;
};

} // namespace orvane
