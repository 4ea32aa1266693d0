/*
 * Follows the error status of a component from its lists of errors and set-up steps to the card on
 * screen and on to what a click does. The fixture builds an alert, asks it for the controller of
 * one placement and puts that controller's view in a window. One sample host stands behind all the
 * services and records the reports, the wizards opened and the messages requested. A status with a
 * set-up step must lead to the wizard, and one without steps to the troubleshooting message. The
 * last tests cover a controller that goes away around a click, and the cases that end the program.
 */
#include "ComponentErrorNames.h"
#include "Orvane/dashboard/cards/ORVKqMessagesCardView.h"
#include "Orvane/dashboard/cards/ORVWarningCardView.h"
#include "Orvane/features/components/ORVComponentErrorAlert.h"
#include "Orvane/features/components/ORVComponentErrorResolver.h"
#include "Orvane/features/components/ORVComponentErrorStatusController.h"
#include "examples/gallery/samples/host/SampleProtectionHost.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using namespace componentErrorNames;
using Request = gallery::SampleMessageProvider::MessageRequest;

/// The texts of a card's labels in reading order, the button's title included.
std::vector<std::string> texts(NSView& card) {
    std::vector<std::string> found;
    for (const auto& label : findAll<NSTextField>(card)) {
        // A label under a hidden ancestor is left out too, and so is an empty one, so the list
        // holds just what can be read on the card.
        if (!label->isHiddenOrHasHiddenAncestor() && !label->stringValue().empty())
            found.push_back(label->stringValue());
    }
    return found;
}

class ComponentErrorCard : public HostTest {
protected:
    /// The card of a status of the file shield, as the host would show it in `placement`.
    Ref<ORVComponentErrorStatusController> showCard(Errors errors, Onboardings onboardings, Placement placement) {
        const auto alert =
            make<ORVComponentErrorAlert>(std::move(errors), std::move(onboardings), std::vector{Components::fileShield},
                                         std::vector{placement}, services_, services_);
        auto controller = alert->createController(placement, gallery::SampleHost::context("dashboard"))
                              .as<ORVComponentErrorStatusController>();
        place(controller->view(), {900, 300});
        // Among the alerts the card is held at exactly 820 by 116 points; elsewhere it is only
        // placed in the 900 by 300 area.
        if (placement == Placement::alerts)
            addExactConstraints(*controller->view(), 820, 116);
        settle();
        return controller;
    }

    // Tries the warning card first and takes the view for a messages card otherwise, so it suits
    // only these two kinds. The reference is good for as long as the card lives.
    BRXTextButton& button(NSViewController& controller) {
        if (const auto card = controller.view().as<ORVWarningCardView>())
            return *card->button();
        return *controller.view().as<ORVKqMessagesCardView>()->button();
    }

    std::vector<std::string> takeLines() {
        std::vector<std::string> lines;
        for (const Report& report : services_->reports())
            lines.push_back(report.identifier + " on " + report.route);
        // Emptied after reading, so each call returns only the reports made since the one before.
        // The loops below count on this to judge each case by itself.
        services_->reports().clear();
        return lines;
    }

    Ref<gallery::SampleProtectionHost> services_ = make<gallery::SampleProtectionHost>();
};

TEST_F(ComponentErrorCard, MissingFullDiskAccessInTheDetailOpensTheWizardForIt) {
    const auto controller = showCard({}, {fullDiskAccessMissing}, Placement::detail);
    const auto card = controller->view().as<ORVWarningCardView>();
    ASSERT_TRUE(card);
    EXPECT_EQ(texts(*card),
              (std::vector<std::string>{"Missing Full Disk Access",
                                        "Please allow Brenva Security full disk access to protect your entire Mac.",
                                        "See how"}));
    EXPECT_EQ(card->button()->accessibilityIdentifier(), "seeHow");
    const auto icon = findAll<BRXStatefulImageView>(*card).at(0)->vectorImage();
    EXPECT_EQ(icon->name(), "ic_24_settings");
    EXPECT_EQ(icon->size(), (CGSize{24, 24}));

    click(*card->button());
    const auto lines = takeLines();
    EXPECT_EQ(lines, (std::vector<std::string>{"btn.detail.fdaError on dashboard"}));
    EXPECT_EQ(services_->reports().size(), 0u);
    // One click has to do all of this: make a single report, open the wizard for the missing right
    // and open the matching pane of the settings, without asking for a message.
    EXPECT_EQ(services_->wizard().wizards, (std::vector{SystemAccessRights::fda}));
    ASSERT_EQ(openedURLs().size(), 1u);
    EXPECT_EQ(openedURLs()[0].absoluteString(), "settings://privacy/full-disk-access");
    EXPECT_TRUE(services_->messages().messageRequests.empty());
}

TEST_F(ComponentErrorCard, EachStepOpensTheWizardForItsRightAndIsReportedByItsKey) {
    struct Case {
        Onboardings onboardings;
        SystemAccessRights right;
        std::string report;
    };
    // Each case is shown with a general error as well, which must not change the outcome. In the
    // last case the certificates come first in the list, yet the system extensions decide, so the
    // rank of a step counts and not its position.
    const Case cases[] = {
        {{kernelExtensionsBlocked}, SystemAccessRights::kext, "btn.preview.driverBlocked"},
        {{systemExtensionsBlocked}, SystemAccessRights::sext, "btn.preview.sextBlocked"},
        // The shield's own extension is the network filter, not the extensions at large.
        {{shieldExtensionBlocked}, SystemAccessRights::proxy, "btn.preview.sextFeatureBlocked"},
        {{certificatesMissing}, SystemAccessRights::cert, "btn.preview.certError"},
        {{certificatesMissing, systemExtensionsBlocked}, SystemAccessRights::sext, "btn.preview.sextBlocked"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.report);
        // The host keeps adding to this list, and takeLines() empties only the reports. Without
        // the clearing, the second case would find both kext and sext.
        services_->wizard().wizards.clear();
        const auto controller = showCard({general}, test.onboardings, Placement::preview);
        EXPECT_EQ(button(*controller).title(), "See how");
        click(button(*controller));
        EXPECT_EQ(takeLines(), (std::vector<std::string>{test.report + " on dashboard"}));
        EXPECT_EQ(services_->wizard().wizards, (std::vector{test.right}));
    }
    // Checked after the loop because nothing in it clears the requests: a message asked for in any
    // of the five cases would still be here.
    EXPECT_TRUE(services_->messages().messageRequests.empty());
}

TEST_F(ComponentErrorCard, AmongTheAlertsAGeneralErrorOffersAReportAndOpensTheTroubleshootingMessage) {
    const auto controller = showCard({general}, {}, Placement::alerts);
    const auto card = controller->view().as<ORVKqMessagesCardView>();
    ASSERT_TRUE(card);
    // This wording belongs to the alerts alone and has typographic apostrophes, while the text for
    // the other placements, further down, has straight ones. The comparison is exact, so the two
    // cannot be swapped.
    EXPECT_EQ(texts(*card), (std::vector<std::string>{"Something went wrong",
                                                      "We’re sorry, we ran into a problem on our side. If the problem "
                                                      "persists, let us know by sending a report.",
                                                      "Send a report"}));
    EXPECT_EQ(card->button()->accessibilityIdentifier(), "reportBug");
    // The settings icon at 48 points, beside the doodle.
    const auto images = findAll<NSImageView>(*card);
    // The name of the icon says 24, but the image is sized to 48, so both are compared. Any
    // position will do, and an image view without an image is passed over before its name is read.
    EXPECT_TRUE(std::ranges::any_of(images, [](const auto& view) {
        return view->image() && view->image()->name() == "ic_24_settings" && view->image()->size() == CGSize{48, 48};
    }));

    click(*card->button());
    EXPECT_EQ(takeLines(), (std::vector<std::string>{"btn.alerts.driverOrSextError on dashboard"}));
    const auto& requests = services_->messages().messageRequests;
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].element, HUBIPMElements::troubleshooting);
    // Pins the number as well as the name, so renumbering the enumeration fails here even though
    // the line above would still pass.
    EXPECT_EQ(static_cast<int>(requests[0].element), 334);
    EXPECT_EQ(requests[0].context, (IPMSessionContext{.parameters = {{"p_scr", "227"}}, .name = "troubleshoot"}));
    EXPECT_TRUE(requests[0].isDisplayed);
    EXPECT_TRUE(services_->wizard().wizards.empty());
}

TEST_F(ComponentErrorCard, AnyStatusWithoutStepsOpensTheTroubleshootingMessageWhateverItsButtonSays) {
    struct Case {
        Errors errors;
        Placement placement;
        std::vector<std::string> texts;
    };
    const std::string kext = "Please allow Brenva Security Kernel extensions to protect your entire Mac.";
    const std::string ourSide = "We're sorry. There is some problem on our side. We'll fix it as soon as possible.";
    // A status without any error is treated as a general one. In the fourth case `driver` wins
    // though it is listed second; in the fifth shieldStoppedWorking wins over `general`, which
    // shows only in the button, as both have the same description. "See how" opens the message
    // here too, since only a set-up step leads to the wizard.
    const Case cases[] = {
        // Only among the alerts does the general error speak of the report.
        {{general}, Placement::detail, {"Something went wrong", ourSide, "Send a report"}},
        {{}, Placement::preview, {"Something went wrong", ourSide, "Send a report"}},
        {{driver}, Placement::alerts, {"Something went wrong", kext, "See how"}},
        // The error that tells more stands for the status.
        {{general, driver}, Placement::detail, {"Something went wrong", kext, "See how"}},
        {{shieldStoppedWorking, general}, Placement::detail, {"Something went wrong", ourSide, "See how"}},
    };
    for (const Case& test : cases) {
        // Names a case by its button and its number of errors: "Send a report 1" for the first and
        // "Send a report 0" for the second. The last two both read "See how 2".
        SCOPED_TRACE(test.texts.back() + " " + std::to_string(test.errors.size()));
        // Requests pile up in the host, so without this the count of 1 below would fail from the
        // second case on.
        services_->messages().messageRequests.clear();
        const auto controller = showCard(test.errors, {}, test.placement);
        EXPECT_EQ(texts(*controller->view()), test.texts);
        click(button(*controller));
        ASSERT_EQ(services_->messages().messageRequests.size(), 1u);
        EXPECT_EQ(services_->messages().messageRequests[0].element, HUBIPMElements::troubleshooting);
        EXPECT_TRUE(services_->messages().messageRequests[0].isDisplayed);
        EXPECT_EQ(takeLines().size(), 1u);
    }
    EXPECT_TRUE(services_->wizard().wizards.empty());
}

TEST_F(ComponentErrorCard, StepsOutweighErrorsInTextsReportAndRemedy) {
    // The kernel extensions outrank both the certificates listed before them and the general
    // error. Texts, report and wizard must all settle on that same step; a card that named one and
    // opened another would mislead the user.
    const auto controller = showCard({general}, {certificatesMissing, kernelExtensionsBlocked}, Placement::alerts);
    EXPECT_EQ(texts(*controller->view()),
              (std::vector<std::string>{"Kernel Extensions not allowed",
                                        "Please allow Brenva Security Kernel extensions to protect your entire Mac.",
                                        "See how"}));
    click(button(*controller));
    EXPECT_EQ(takeLines(), (std::vector<std::string>{"btn.alerts.driverBlocked on dashboard"}));
    EXPECT_EQ(services_->wizard().wizards, (std::vector{SystemAccessRights::kext}));
    EXPECT_TRUE(services_->messages().messageRequests.empty());
}

TEST_F(ComponentErrorCard, TheKeyboardPressesTheButtonToo) {
    const auto controller = showCard({}, {fullDiskAccessMissing}, Placement::detail);
    window().makeFirstResponder(&button(*controller));
    press(NSEvent::Key::space);
    EXPECT_EQ(services_->wizard().wizards, (std::vector{SystemAccessRights::fda}));
    // Takes the focus off the button while the controller, and the card with it, is still alive.
    window().makeFirstResponder(nullptr);
}

TEST_F(ComponentErrorCard, ItsTitleFollowsTheProductNameAsTheViewLoads) {
    // Set before the card is built, because the name is read as the view loads. The percent sign
    // must come through as plain text.
    services_->status().appTitle()->assign("Quorl 100%");
    const auto controller = showCard({}, {certificatesMissing}, Placement::detail);
    EXPECT_EQ(texts(*controller->view()).at(1),
              "Please add Quorl 100% certificates to protect your browser connections.");
}

TEST_F(ComponentErrorCard, TheCallToActionShowsAHiddenButton) {
    const auto button = make<BRXTextButton>();
    button->setHidden(true);
    // Works on a bare button without any card, and sets title, identifier and visibility in one
    // call. The button is hidden again before the second call, so each of the two kinds of status
    // is shown to reveal it.
    ORVComponentErrorResolver::setupCTA(*button, {shieldFailedToStart}, {});
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->title(), "See how");
    EXPECT_EQ(button->accessibilityIdentifier(), "seeHow");
    button->setHidden(true);
    ORVComponentErrorResolver::setupCTA(*button, {general}, {});
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->title(), "Send a report");
    EXPECT_EQ(button->accessibilityIdentifier(), "reportBug");
}

TEST_F(ComponentErrorCard, AClickAfterTheControllerHasGoneDoesNothing) {
    auto controller = showCard({}, {fullDiskAccessMissing}, Placement::detail);
    // Holds the card on its own, so the button outlives the controller. If the button's action
    // kept the controller alive, the click below would still make a report and open the wizard.
    const Ref<NSView> card = controller->view();
    controller = nullptr;
    click(*card.as<ORVWarningCardView>()->button());
    EXPECT_TRUE(services_->reports().empty());
    EXPECT_TRUE(services_->wizard().wizards.empty());
}

TEST_F(ComponentErrorCard, TheControllerLivesThroughAClickThatLetsItGo) {
    auto controller = showCard({general}, {}, Placement::detail);
    // The host takes the card away as soon as the message shows.
    services_->messages().onDisplay = [&](const Request&) {
        controller->view()->removeFromSuperview();
        controller = nullptr;
    };
    click(button(*controller));
    EXPECT_EQ(controller, nullptr);
    EXPECT_EQ(takeLines(), (std::vector<std::string>{"btn.detail.driverOrSextError on dashboard"}));
    EXPECT_TRUE(services_->messages().messageRequests.at(0).isDisplayed);
}

using ComponentErrorCardDeathTest = ComponentErrorCard;

// The name of the suite ends in DeathTest, which makes GoogleTest run it ahead of the ordinary
// suites.
TEST_F(ComponentErrorCardDeathTest, TheDashboardAndFixAllHaveNoCardAndTheServicesMustBeComplete) {
    for (const auto placement : {Placement::dashboard, Placement::fixAll}) {
        // Uses the constructor that takes a list of placements, because the one for a single
        // component allows only the preview and the detail.
        const auto alert =
            make<ORVComponentErrorAlert>(Errors{general}, Onboardings{}, std::vector{Components::firewall},
                                         std::vector{placement}, services_, services_);
        const auto controller = alert->createController(placement, gallery::SampleHost::context());
        ASSERT_TRUE(controller);
        // Making the controller succeeds; only asking for its view ends the program. EXPECT_DEATH
        // runs that in a child process, so the loop goes on to the next placement.
        EXPECT_DEATH(controller->view(), "Fatal error");
    }
    const auto bare = make<gallery::SampleHost>();
    // A host that provides no messages is refused as soon as the controller is made, not at the
    // first click.
    EXPECT_DEATH(make<ORVComponentErrorStatusController>(bare, bare, gallery::SampleHost::context()),
                 "no message provider");
}

} // namespace
} // namespace orvane
