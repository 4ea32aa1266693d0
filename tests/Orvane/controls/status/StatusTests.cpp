/*
 * Drives three status views through their states and reads back what a user would see or hear. The
 * icon tests turn the badge into a short word and compare it together with the ring's colour and
 * progress. The activity tests let time advance by hand, because a success completes only after
 * its animation, and collect announcements and completions in one list to check their order. The
 * avatar tests swap the content repeatedly and check that the badge place stays in front.
 */
#include "Orvane/controls/status/ORVIconWithStatusView.h"
#include "Orvane/controls/status/RVOActivityStackView.h"
#include "Orvane/controls/status/RVOAvatarView.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using Icon = ORVIconWithStatusView;

class IconWithStatus : public HostTest {
protected:
    // In the sizes, 48 is the side of the whole view and 2 the width of the ring's line; the badge
    // size is the one the tests vary.
    Ref<Icon> makeIcon(bool customBadge, CGFloat badgeSize = 16) {
        auto icon = make<Icon>(nullptr, Icon::Sizes{24, badgeSize, 48, 2}, customBadge);
        place(icon);
        return icon;
    }

    /// What the badge place holds, and whether it shows.
    static std::string badge(const Icon& icon) {
        // The badge place is the last subview, in front of the rest.
        const auto& place = *icon.subviews().back();
        std::string shown = place.isHidden() ? "hidden " : "";
        // Content is told apart step by step: nothing, a status mark, a view containing a text
        // field, then anything else. A mark in any state but success reads as a warning.
        if (place.subviews().empty())
            return shown + "empty";
        const auto content = place.subviews().front();
        if (const auto mark = content.as<BRXStatusView>())
            return shown + (mark->state() == BRXStatusView::State::success ? "success" : "warning");
        if (const auto count = findAll<NSTextField>(*content); !count.empty())
            return shown + "count " + count.front()->stringValue();
        return shown + "view";
    }

    static const BRXCircularProgressView& ring(const Icon& icon) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): only read
        return *findAll<BRXCircularProgressView>(const_cast<Icon&>(icon)).at(0);
    }
};

TEST_F(IconWithStatus, EachStatusHasItsArcAndBadge) {
    const auto icon = makeIcon(false);
    EXPECT_EQ(icon->frame().size, (CGSize{48, 48}));
    EXPECT_EQ(icon->status(), Icon::Status(Icon::Info{}));
    EXPECT_EQ(badge(*icon), "empty");
    // A new icon shows a full ring in the background's own colour, so no arc stands out.
    EXPECT_EQ(ring(*icon).progressLine().color, ring(*icon).backgroundLine().color);
    EXPECT_EQ(ring(*icon).progress(), 1);

    // The badge is given in the wording that the badge helper returns.
    struct Case {
        Icon::Status status;
        NSColor arc;
        std::string badge;
    };
    // One icon goes through all the cases in turn, so each status must also clear what the one
    // before it left, as when the last case has to empty the warning's badge. Warning and Alert
    // look alike and differ just in the status that is read back.
    for (const auto& [status, arc, shown] : {Case{Icon::Primary{3}, brx::accent(), "count 3"},
                                             {Icon::Success{}, brx::success(), "success"},
                                             {Icon::Warning{}, brx::critical(), "warning"},
                                             {Icon::Alert{}, brx::critical(), "warning"},
                                             {Icon::Info{}, ring(*icon).backgroundLine().color, "empty"}}) {
        icon->show(status, 0.25, true);
        EXPECT_EQ(icon->status(), status);
        EXPECT_EQ(ring(*icon).progressLine().color, arc);
        EXPECT_EQ(ring(*icon).progressLine().width, 2);
        EXPECT_EQ(ring(*icon).progressLine().cap, CGLineCap::round);
        EXPECT_EQ(ring(*icon).progress(), 0.25);
        EXPECT_EQ(badge(*icon), shown);
    }
    // Hiding the badge does not stop its content from being updated: the count goes from none to
    // 12 while it is out of sight.
    icon->show(Icon::Primary{12}, 1, false);
    EXPECT_EQ(badge(*icon), "hidden count 12");
    const auto count = findAll<NSTextField>(*icon).at(0);
    EXPECT_EQ(count->textColor(), brx::on(BRXThemeColorBase::accent));
    icon->show(Icon::Success{}, 1, true);
    EXPECT_EQ(badge(*icon), "success");
}

TEST_F(IconWithStatus, TheMarkFollowsTheBadgeSize) {
    // The values sit on both sides of each limit: a badge of up to 20 gets the small mark, 21 to
    // 32 the medium one and 33 the large one.
    for (const auto& [size, layout] : {std::pair(20.0, BRXStatusView::Layout::small),
                                       {21, BRXStatusView::Layout::medium},
                                       {32, BRXStatusView::Layout::medium},
                                       {33, BRXStatusView::Layout::large}}) {
        const auto icon = makeIcon(false, size);
        icon->show(Icon::Success{}, 1, true);
        const auto mark = findAll<BRXStatusView>(*icon).at(0);
        // A separate mark with the expected layout serves as the reference, so the test needs no
        // numbers for the settings.
        auto expected = make<BRXStatusView>(BRXStatusView::State::success);
        expected->apply(BRXStatusView::SecondaryType::filled, layout);
        EXPECT_EQ(mark->settings(), expected->settings()) << size;
        settle();
        EXPECT_EQ(mark->frame().size, (CGSize{size, size}));
        // Takes the icon out of the window before the next size is placed.
        icon->removeFromSuperview();
    }
}

TEST_F(IconWithStatus, ACustomBadgeIsLeftToItsOwner) {
    const auto plain = makeIcon(false);
    // Without the custom flag the icon manages the badge itself, and a view handed to it is not
    // shown.
    plain->setBadge(make<NSView>());
    EXPECT_EQ(badge(*plain), "empty");

    const auto icon = makeIcon(true);
    icon->setBadge(make<NSView>());
    // With a custom badge the status still colours the ring and the last argument still shows or
    // hides the badge, but the owner's view stays in it.
    icon->show(Icon::Warning{}, 1, true);
    EXPECT_EQ(badge(*icon), "view");
    EXPECT_EQ(ring(*icon).progressLine().color, brx::critical());
    icon->show(Icon::Warning{}, 1, false);
    EXPECT_EQ(badge(*icon), "hidden view");
    icon->setBadge(nullptr);
    // Once the owner has taken its view away, the success mark does not fill the empty place.
    icon->show(Icon::Success{}, 1, true);
    EXPECT_EQ(badge(*icon), "empty");
}

TEST_F(IconWithStatus, WaitingSpinsAHalfRingAndEndsInInfo) {
    const auto icon = makeIcon(false);
    icon->show(Icon::Primary{2}, 1, true);
    // Waiting hides the badge but keeps its content, and the status stays what it was until the
    // animation is stopped.
    icon->startProgressAnimation();
    EXPECT_EQ(badge(*icon), "hidden count 2");
    EXPECT_EQ(ring(*icon).progress(), 0.5);
    EXPECT_TRUE(ring(*icon).isAnimating());
    EXPECT_EQ(icon->status(), Icon::Status(Icon::Primary{2}));
    // Stopping does not return to the earlier status: the count of 2 is dropped, and the icon is
    // back in its initial look with a full ring.
    icon->stopProgressAnimation();
    EXPECT_FALSE(ring(*icon).isAnimating());
    EXPECT_EQ(icon->status(), Icon::Status(Icon::Info{}));
    EXPECT_EQ(badge(*icon), "empty");
    EXPECT_EQ(ring(*icon).progress(), 1);

    icon->showStatusCircle(false);
    EXPECT_TRUE(ring(*icon).isHidden());
}

class ActivityLine : public HostTest {
protected:
    // The line is a member with an initializer, so it already exists when this body fixes its
    // width and places it.
    ActivityLine() {
        addSizeConstraints(*line, 400, std::nullopt);
        place(line);
    }

    /// The mark, and the text as it is shown.
    std::string shown() {
        settle();
        if (line->isHiddenOrHasHiddenAncestor())
            return "hidden";
        // The first leading view is the mark, if there is one. A status mark in any state but
        // success reads as an error.
        const auto marks = line->views(NSStackViewGravity::leading);
        std::string mark = marks.empty()                                                            ? "no mark"
                           : marks[0].as<BRXCircularProgressView>()                                 ? "spinner"
                           : marks[0].as<BRXStatusView>()->state() == BRXStatusView::State::success ? "success"
                                                                                                    : "error";
        return mark + ": " + line->statusText()->stringValue();
    }

    Ref<RVOActivityStackView> line = make<RVOActivityStackView>();
    std::vector<std::string> spoken;
    // Declared after the list that its callback writes to, so it is destroyed first and no
    // notification can reach a list that is gone.
    Subscription listening =
        NSAccessibility::observeAccessibilityNotifications([this](auto&, auto kind, const auto& text) {
            if (kind == NSAccessibilityNotification::announcementRequested)
                spoken.push_back(text);
        });
};

TEST_F(ActivityLine, ShowsEachStepOfTheWorkAndAnnouncesTheStartAndTheOutcome) {
    EXPECT_EQ(shown(), "hidden");
    // New text alone does not bring up a line that has not started anything.
    line->updateText("Not yet");
    EXPECT_EQ(shown(), "hidden");
    line->startActivity("Signing in…");
    // Starting again while the spinner runs replaces the text and is announced a second time.
    line->startActivity("Still signing in…");
    EXPECT_EQ(shown(), "spinner: Still signing in…");
    const auto spinner = findAll<BRXCircularProgressView>(*line).at(0);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_EQ(line->statusText()->textColor(), brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::secondary));

    int completions = 0;
    // The completion writes into the same list as the announcements, which is how the test can
    // tell which of the two came first.
    line->showSuccess("Signed in", [&] {
        ++completions;
        spoken.emplace_back("completed");
    });
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_EQ(shown(), "success: Signed in");
    EXPECT_EQ(line->statusText()->textColor(), brx::success());
    EXPECT_EQ(completions, 0);
    // The completion waits for the mark's animation to end; the further second below shows that it
    // does not run again.
    advance(BRXStatusView::animationDuration);
    EXPECT_EQ(completions, 1);
    advance(1);
    EXPECT_EQ(completions, 1);
    // The outcome is announced after the completion has run, not when the mark appears.
    EXPECT_THAT(spoken, ElementsAre("Signing in…", "Still signing in…", "completed", "Signed in"));

    line->showError("The key has expired", nullptr);
    EXPECT_EQ(shown(), "error: The key has expired");
    EXPECT_EQ(line->statusText()->textColor(), brx::critical());
    line->showText("Check your e-mail");
    EXPECT_EQ(shown(), "no mark: Check your e-mail");
    advance(1);
    EXPECT_EQ(spoken.back(), "The key has expired");
    // Four entries from before and the error make five, so the plain text was shown without being
    // announced.
    EXPECT_EQ(spoken.size(), 5u);
}

TEST_F(ActivityLine, ResettingHidesItAndStopsOnlyTheSpinner) {
    line->startActivity("Checking");
    line->resetState();
    EXPECT_EQ(shown(), "hidden");
    EXPECT_FALSE(findAll<BRXCircularProgressView>(*line).at(0)->isAnimating());

    bool completed = false;
    line->showSuccess("Done", [&] { completed = true; });
    // Resetting hides the line at once but does not cancel the success: its completion still runs
    // when the time is up, and the line stays hidden.
    line->resetState();
    advance(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(shown(), "hidden");

    // A style applied by hand lasts until the next activity, which sets its own text colour again.
    line->apply({BRXBrandFont::h2, NSColor::red()});
    EXPECT_EQ(line->statusText()->textColor(), NSColor::red());
    line->startActivity("Again");
    EXPECT_NE(line->statusText()->textColor(), NSColor::red());
}

TEST_F(ActivityLine, OutsideAWindowNothingIsAnnouncedAndASuccessNeedsNoSpinnerShown) {
    // This line is never placed in a window, so the listener must hear nothing from it.
    const auto loose = make<RVOActivityStackView>();
    bool completed = false;
    loose->showSuccess("Saved", [&] { completed = true; });
    EXPECT_TRUE(loose->views(NSStackViewGravity::leading).at(0).as<BRXStatusView>());
    // Starting a new activity before the success has finished does not cancel its completion
    // either.
    loose->startActivity("Saving");
    advance(1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(spoken.empty());
}

class Avatar : public HostTest {
protected:
    // The avatar is 48 on each side and the badge 12. The badge goes inside the avatar's badge
    // place, so its superview is that place, which later checks rely on.
    Avatar() {
        addSizeConstraints(*avatar, 48);
        place(avatar);
        badge = make<NSView>();
        addSizeConstraints(*badge, 12);
        emplaceContentView(*avatar->badgePlace(), badge, true);
    }

    Ref<RVOAvatarView> avatar = make<RVOAvatarView>();
    Ref<NSView> badge;
};

TEST_F(Avatar, TheBadgeStaysAboveWhateverContentIsSetUp) {
    const auto square = make<NSImage>(CGSize{24, 24}, [](CGContext& context, const CGRect& rect) {
        context.fill(CGPath::rect(rect), NSColor::red());
    });
    // Three kinds of content are set up in a row. Each replaces the one before, which leaves two
    // subviews: the last content and the badge place.
    avatar->setupWithSize(24, square);
    avatar->setupWithText("JD", {BRXBrandFont::h5, NSColor::white(), NSTextAlignment::center});
    avatar->setupWithFullSizeImage(square, NSImageScaling::scaleAxesIndependently);
    settle();
    ASSERT_EQ(avatar->subviews().size(), 2u);
    EXPECT_EQ(avatar->subviews().back(), avatar->badgePlace());
    // The badge place fits its content and sits in the far corner: 48 less 12 gives 36 on both
    // axes.
    EXPECT_EQ(placeIn(*avatar->badgePlace(), *avatar), (CGRect{36, 36, 12, 12}));
    EXPECT_EQ(avatar->subviews().front()->frame(), (CGRect{0, 0, 48, 48}));
    // The full-size image leaves the background clear, although the contents set up before it
    // could have coloured it.
    EXPECT_EQ(avatar->style().background(), NSColor::clear());
}

TEST_F(Avatar, ItsColourShowsOnlyOnceAContentOrAnAssignmentAsksForIt) {
    EXPECT_EQ(avatar->style().background(), NSColor::clear());
    // Half of the side of 48, which makes the avatar round.
    EXPECT_EQ(avatar->layer()->cornerRadius(), 24);
    // Even without an image, this content brings out the main colour. Its 20-point view is
    // centred, with (48 - 20) / 2 = 14 on each side.
    avatar->setupWithSize(20, nullptr);
    settle();
    EXPECT_EQ(avatar->style().background(), brx::main());
    EXPECT_EQ(avatar->subviews().front()->frame(), (CGRect{14, 14, 20, 20}));
    avatar->setupWithFullSizeImage(nullptr, std::nullopt);
    // The full-size content by itself asks for no colour, so the accent seen next comes from this
    // assignment.
    avatar->setBackgroundColor(brx::accent());
    EXPECT_EQ(avatar->style().background(), brx::accent());

    // A new badge place is only kept, not shown.
    const auto other = make<NSView>();
    avatar->setBadgePlace(other);
    EXPECT_FALSE(other->superview());
    EXPECT_EQ(badge->superview()->superview(), avatar.get());
    // The place that was shown stays in front of the content set up afterwards.
    avatar->setupWithText("JD", {BRXBrandFont::h5, NSColor::white(), NSTextAlignment::center});
    EXPECT_EQ(avatar->subviews().back(), badge->superview());
}

} // namespace
} // namespace orvane
