/*
 * Builds the gallery page for status displays in three sections: icons with a status ring,
 * activity lines and avatars. viewDidLoad asks one builder for each section's view, and the
 * builders make samples that are put into a state once and then left alone. The exception is one
 * activity line, which two buttons and a timer drive after the page has loaded, so it is a member
 * and not a local. The page reaches the gallery through the registration object at the end.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/controls/status/ORVIconWithStatusView.h"
#include "Orvane/controls/status/RVOActivityStackView.h"
#include "Orvane/controls/status/RVOAvatarView.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/BRXBadge.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/runloop/NSTimer.h"

namespace orvane::gallery {
namespace {

using Icon = ORVIconWithStatusView;

// The sizes nest: an image of 24 centred in a ring view of 48 leaves 12 on each side, and the
// ring's line is 2 wide. With customBadge true the caller hands over its own view with setBadge,
// as the "Own badge" sample does.
Ref<Icon> makeIcon(bool customBadge = false, CGFloat badgeSize = 16) {
    auto icon = make<Icon>(images::vector(vectorImages::ic_24_wifi_home()),
                           Icon::Sizes{.imageSize = 24, .badgeSize = badgeSize, .borderViewSize = 48, .borderWidth = 2},
                           customBadge);
    icon->setBackgroundColor(brx::color(BRXThemeColorBase::surface));
    return icon;
}

// The border takes the surface colour, the one makeIcon puts behind the icon, so it reads as a gap
// round the dot. The size of 14 matches the badgeSize that makeIcons passes for this sample;
// change the two together.
Ref<NSView> makeBadgeDot() {
    const auto dot = make<BRXFillView>(BRXFillView::Settings{.background = BRXFill::color(brx::attention()),
                                                             .corner = BRXCornerSettings::round(),
                                                             .borderColor = brx::surface(),
                                                             .borderWidth = 2});
    addSizeConstraints(*dot, 14);
    return dot;
}

class StatusPage final : public CataloguePage {
public:
    StatusPage()
        : CataloguePage("Status views", "Icons on a status ring, a line that tells how work goes, and avatars.") {}

private:
    void viewDidLoad() override {
        addSection("Icon with status", makeIcons());
        addSection("Activity line", makeActivityLines());
        addSection("Avatar", makeAvatars());
    }

    Ref<NSView> makeIcons() {
        NSViews samples;
        const auto add = [&](const Ref<Icon>& icon, const std::string& caption) {
            samples.push_back(captioned(icon, caption));
        };
        add(makeIcon(), "Info");
        // The first entry spells out the tuple type so that the braced entries after it can
        // convert to it. Progress is a fraction of one: the 0.65 here is the 65% of its caption.
        // Captions are plain text, so a changed number has to be changed in both places.
        for (const auto& [status, progress, caption] :
             {std::tuple<Icon::Status, CGFloat, const char*>(Icon::Primary{3}, 1, "3 connected"),
              {Icon::Success{}, 1, "Success"},
              {Icon::Warning{}, 0.65, "Warning at 65%"},
              {Icon::Alert{}, 1, "Alert"}}) {
            const auto icon = makeIcon(false, 20);
            icon->show(status, progress, true);
            add(icon, caption);
        }
        const auto custom = makeIcon(true, 14);
        custom->setBadge(makeBadgeDot());
        custom->show(Icon::Primary{1}, 0.3, true);
        add(custom, "Own badge");
        const auto hidden = makeIcon();
        hidden->show(Icon::Success{}, 1, false);
        add(hidden, "Badge hidden");
        const auto bare = makeIcon();
        bare->showStatusCircle(false);
        add(bare, "No ring");
        const auto waiting = makeIcon();
        waiting->show(Icon::Primary{2}, 1, true);
        waiting->startProgressAnimation();
        add(waiting, "Waiting");
        return row(samples, 20, NSLayoutAttribute::bottom);
    }

    Ref<NSView> makeActivityLines() {
        const auto working = make<RVOActivityStackView>();
        working->startActivity("Signing you in…");
        const auto done = make<RVOActivityStackView>();
        done->showSuccess("You are signed in", nullptr);
        const auto failed = make<RVOActivityStackView>();
        failed->showError("The key has expired. Ask for a new one.", nullptr);
        const auto plain = make<RVOActivityStackView>();
        plain->showText("We sent a code to your e-mail address");

        const auto replay =
            make<BRXTextButton>(BRXTextButton::Settings{.title = "Try it",
                                                        .style = BRXComponentType::Control::Style::secondary,
                                                        .size = BRXComponentType::Control::Size::small});
        replay->actionBlock = weakly(this, [this](BRXStatefulView&) { tryActivity(); });
        const auto reset =
            make<BRXTextButton>(BRXTextButton::Settings{.title = "Reset",
                                                        .style = BRXComponentType::Control::Style::secondary,
                                                        .size = BRXComponentType::Control::Size::small});
        reset->actionBlock = weakly(this, [this](BRXStatefulView&) { live_->resetState(); });
        const auto live = row({replay, reset, live_}, 12);
        // The height is fixed at 32 so that the column doesn't shift as the live line goes between
        // empty, running and finished.
        addSizeConstraints(*live, std::nullopt, 32);
        // Each state beside its name: the lines are texts that start at the leading edge, as they would in place.
        const auto named = [](std::string name, const Ref<NSView>& line) {
            const auto label = note(std::move(name));
            // A common label width of 120 and a gap of 16 make the four lines start at the same
            // place, 136 from the leading edge of their rows, whatever the length of the name.
            addSizeConstraints(*label, 120, std::nullopt);
            return row({label, line}, 16, NSLayoutAttribute::firstBaseline);
        };
        return column(
            {named("Running", working), named("Success", done), named("Error", failed), named("Text", plain), live},
            16);
    }

    // Shows the running state at once and the outcome 1.5 seconds later. The counter goes up
    // before it is tested, so the first press gives 1, an odd number, and shows the error; the
    // second gives 2 and shows success. The Reset button doesn't touch the counter, so the
    // alternation goes on from where it was.
    void tryActivity() {
        live_->startActivity("Checking the key…");
        step_ = NSTimer::scheduled(1.5, weakly(this, [this] {
                                       if (++attempts_ % 2)
                                           live_->showError("That key doesn't work", nullptr);
                                       else
                                           live_->showSuccess("The key works", nullptr);
                                   }));
    }

    Ref<NSView> makeAvatars() {
        const auto icon = make<RVOAvatarView>();
        icon->setupWithSize(24,
                            images::vector(vectorImages::ic_24_malware().withColor(brx::on(BRXThemeColorBase::main))));
        addSizeConstraints(*icon, 48);

        const auto initials = make<RVOAvatarView>();
        initials->setBackgroundColor(brx::accent());
        initials->setupWithText(
            "JD", BRXFontSettings(BRXBrandFont::h5, brx::on(BRXThemeColorBase::accent), NSTextAlignment::center));
        addSizeConstraints(*initials, 48);
        const auto badge = make<BRXBadge>();
        badge->setBadgeCount(2);
        // badgePlace() is a spot the avatar offers for a view the caller brings: a count here, a
        // status mark on the photo below.
        emplaceContentView(*initials->badgePlace(), badge, true);

        const auto photo = make<RVOAvatarView>();
        photo->setupWithFullSizeImage(images::vector(vectorImages::ic_48_parent()),
                                      NSImageScaling::scaleProportionallyUpOrDown);
        addSizeConstraints(*photo, 48);
        const auto status = make<BRXStatusView>(BRXStatusView::State::success);
        status->apply(BRXStatusView::SecondaryType::filled, BRXStatusView::Layout::small);
        addSizeConstraints(*status, 16);
        emplaceContentView(*photo->badgePlace(), status, true);

        const auto empty = make<RVOAvatarView>();
        empty->setupWithSize(24, nullptr);
        addSizeConstraints(*empty, 48);
        return row({captioned(icon, "Centred image"), captioned(initials, "Text with a count"),
                    captioned(photo, "Filling image with a mark"), captioned(empty, "Without an image")},
                   32, NSLayoutAttribute::bottom);
    }

    Ref<RVOActivityStackView> live_ = make<RVOActivityStackView>();
    Ref<NSTimer> step_;
    int attempts_ = 0;
};

// A constant at namespace scope, so it is constructed at start-up with no call from elsewhere; the
// string is the page's path in the gallery.
const PageRegistration<StatusPage> registration("controls/status");

} // namespace
} // namespace orvane::gallery
