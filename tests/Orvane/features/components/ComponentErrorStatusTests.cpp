/*
 * Checks what lies beneath the error card without putting a card in a window: the texts, the names
 * under which buttons are reported, and the alert that makes the controllers. The tests of texts
 * and reports call free functions on lists of errors and steps, and show that one ranking of the
 * steps governs both. The alert's tests use a sample host to check which placements get a
 * controller, what that controller carries and what the alert keeps for itself.
 */
#include "ComponentErrorNames.h"
#include "Orvane/features/components/ORVComponentErrorAlert.h"
#include "Orvane/features/components/ORVComponentErrorReporting.h"
#include "Orvane/features/components/ORVComponentErrorStatusController.h"
#include "Orvane/features/components/ORVComponentErrorTexts.h"
#include "examples/gallery/samples/host/SampleProtectionHost.h"
#include "host/Halvex/models/ShieldOnboardingList.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using namespace componentErrorNames;

constexpr std::string_view product = "Brenva Security";
constexpr std::string_view ourSide =
    "We're sorry. There is some problem on our side. We'll fix it as soon as possible.";

TEST(ComponentErrorTexts, EachErrorAndStepHasItsTitleAndDescriptionWithTheProductName) {
    struct Case {
        // Lets one table hold errors and set-up steps together. std::visit below hands each over
        // in its own type, which picks the matching overloads of title() and description().
        std::variant<BRAPIShieldErrors, BRAPIShieldOnboardings> problem;
        std::string_view title, description;
    };
    // Titles and descriptions do not pair up one to one. `driver` shares its title with the other
    // errors but its description with kernelExtensionsBlocked, and shieldExtensionBlocked has a
    // title of its own over the description of the system extensions.
    const Case cases[] = {
        {general, "Something went wrong", ourSide},
        {driver, "Something went wrong", "Please allow Brenva Security Kernel extensions to protect your entire Mac."},
        {shieldFailedToStart, "Something went wrong", ourSide},
        {shieldStoppedWorking, "Something went wrong", ourSide},
        {kernelExtensionsBlocked, "Kernel Extensions not allowed",
         "Please allow Brenva Security Kernel extensions to protect your entire Mac."},
        {systemExtensionsBlocked, "System Extensions not allowed",
         "Please allow Brenva Security System extensions to protect your entire Mac."},
        {shieldExtensionBlocked, "Shield not allowed",
         "Please allow Brenva Security System extensions to protect your entire Mac."},
        {fullDiskAccessMissing, "Missing Full Disk Access",
         "Please allow Brenva Security full disk access to protect your entire Mac."},
        {certificatesMissing, "Certificates are missing",
         "Please add Brenva Security certificates to protect your browser connections."},
    };
    for (const Case& test : cases) {
        std::visit(
            [&](auto problem) {
                SCOPED_TRACE(static_cast<int>(problem));
                EXPECT_EQ(title(problem, product), test.title);
                EXPECT_EQ(description(problem, product), test.description);
            },
            test.problem);
    }
    namespace texts = ORVComponentErrorTexts;
    // Takes the product name like its neighbours, yet its text does not mention it.
    EXPECT_EQ(texts::kextErrorFormat(product), "We're sorry. Your Mac didn't load our extensions.");
    EXPECT_EQ(texts::generalErrorDashboardFormat(product), "We’re sorry, we ran into a problem on our side. If the "
                                                           "problem persists, let us know by sending a report.");
    EXPECT_EQ(texts::generalErrorDashboardCTA(), "Send a report");
    // Ties the two ways to this sentence together, so a change to only one of them fails.
    EXPECT_EQ(texts::fdaMissingFormat(product), description(fullDiskAccessMissing, product));
}

TEST(ComponentErrorTexts, AProductNameIsShownAsItStandsEvenWithPercentSigns) {
    // The name holds "%@" and "%d", which must come out unchanged. Used as part of a format
    // string, they would be taken for places to fill in.
    EXPECT_EQ(description(certificatesMissing, "100% %@ Safe %d"),
              "Please add 100% %@ Safe %d certificates to protect your browser connections.");
}

TEST(ComponentErrorTexts, AStatusIsTitledByItsEarliestSetUpStepBeforeAnyError) {
    namespace texts = ORVComponentErrorTexts;
    // With no step there is no main one, which is what sends the texts and the report on to the
    // errors.
    EXPECT_EQ(main(Onboardings{}), std::nullopt);
    // The winner stands last in the list, so the fixed order of the steps decides and not the
    // order in which a host names them.
    EXPECT_EQ(main(Onboardings{certificatesMissing, fullDiskAccessMissing, shieldExtensionBlocked}),
              shieldExtensionBlocked);
    // Full disk access comes before the certificates, and the `driver` error has no say while
    // there is any step.
    EXPECT_EQ(texts::title({driver}, {certificatesMissing, fullDiskAccessMissing}, product),
              "Missing Full Disk Access");
    EXPECT_EQ(texts::title({general, driver}, {}, product), "Something went wrong");
    // A status with both lists empty still gets a title, the one for a general error.
    EXPECT_EQ(texts::title({}, {}, product), "Something went wrong");
}

TEST(ComponentErrorReporting, TheButtonIsNamedByPlacementAndByTheMainStep) {
    using namespace ORVComponentErrorReporting;
    // The name is made of "btn", the placement and a key for the main step, joined by dots.
    EXPECT_EQ(button({}, {fullDiskAccessMissing}, Placement::detail), "btn.detail.fdaError");
    // Without a step the key is the same whichever error there is, and also when there is none, as
    // on the next line.
    EXPECT_EQ(button({general, driver}, {}, Placement::alerts), "btn.alerts.driverOrSextError");
    EXPECT_EQ(button({}, {}, Placement::dashboard), "btn.dashboard.driverOrSextError");
    EXPECT_EQ(button({driver}, {certificatesMissing, kernelExtensionsBlocked}, Placement::preview),
              "btn.preview.driverBlocked");
    EXPECT_EQ(button({}, {systemExtensionsBlocked}, Placement::fixAll), "btn.fixAll.sextBlocked");
    EXPECT_EQ(button({}, {shieldExtensionBlocked}, Placement::detail), "btn.detail.sextFeatureBlocked");
    EXPECT_EQ(button({}, {certificatesMissing}, Placement::detail), "btn.detail.certError");
}

TEST(ComponentErrorTextsDeathTest, AValueOutsideTheServicesListsStopsTheProgram) {
    // The casts make values that no enumerator has: 4 among the errors and 5 among the steps. The
    // program must end with the number in its message rather than show an empty or wrong text.
    EXPECT_DEATH(title(static_cast<BRAPIShieldErrors>(4), product), "Unexpected enumeration value 4");
    EXPECT_DEATH(description(static_cast<BRAPIShieldOnboardings>(5), product), "Unexpected enumeration value 5");
}

class ComponentErrorAlert : public HostTest {
protected:
    Ref<gallery::SampleProtectionHost> services_ = make<gallery::SampleProtectionHost>();
};

TEST_F(ComponentErrorAlert, OneComponentsStatusMakesANewCardControllerForThePreviewAndTheDetailOnly) {
    // This shorter constructor takes one component and no placements, and the alert then allows
    // the preview and the detail.
    const auto alert = make<ORVComponentErrorAlert>(Errors{driver}, Onboardings{fullDiskAccessMissing},
                                                    Components::fileShield, services_, services_);
    EXPECT_EQ(alert->components(), (std::vector{Components::fileShield}));
    EXPECT_EQ(alert->allowedPlacements(), (std::vector{Placement::preview, Placement::detail}));
    const auto context = gallery::SampleHost::context("dashboard");
    for (const auto placement : {Placement::dashboard, Placement::alerts, Placement::fixAll}) {
        // The question and the call must agree: where the answer is no, createController() gives
        // null instead of a controller that cannot show anything.
        EXPECT_FALSE(alert->willCreateController(placement));
        EXPECT_EQ(alert->createController(placement, context), nullptr);
    }
    ASSERT_TRUE(alert->willCreateController(Placement::detail));
    // Each call makes a controller of its own that remembers the placement it was made for, so a
    // preview and a detail can exist side by side.
    const auto first = alert->createController(Placement::detail, context).as<ORVComponentErrorStatusController>();
    const auto second = alert->createController(Placement::preview, context).as<ORVComponentErrorStatusController>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->errors(), Errors{driver});
    EXPECT_EQ(first->onboardings(), Onboardings{fullDiskAccessMissing});
    EXPECT_EQ(first->components(), (std::vector{Components::fileShield}));
    EXPECT_EQ(first->placement(), Placement::detail);
    EXPECT_EQ(second->placement(), Placement::preview);
    EXPECT_EQ(first->sharedServices(), services_);
    EXPECT_EQ(first->context(), context);
    // Everything above was read without loading the view; it is built only when someone asks for
    // it.
    EXPECT_FALSE(first->isViewLoaded());
}

TEST_F(ComponentErrorAlert, ItIsIdentifiedByItsListsCountedAsCodeSixAndKeepsMetadataByPlacement) {
    const auto alert =
        make<ORVComponentErrorAlert>(Errors{general, shieldStoppedWorking}, Onboardings{certificatesMissing},
                                     std::vector{Components::webShield, Components::emailShield},
                                     std::vector{Placement::alerts}, services_, services_);
    // Built from the two lists in the order given, with ", " between the names. Components and
    // placements are no part of it, so alerts that differ only in those have the same identifier.
    EXPECT_EQ(alert->identifier(), "componentError.[general, shieldStoppedWorking].[certificatesMissing]");
    EXPECT_EQ(
        make<ORVComponentErrorAlert>(Errors{}, Onboardings{}, Components::firewall, services_, services_)->identifier(),
        "componentError.[].[]");
    EXPECT_EQ(alert->message(), (ProductFeatureMessageInfo{6, false, 0}));
    // The given list replaces the usual placements instead of adding to them, so the detail is
    // refused here.
    EXPECT_TRUE(alert->willCreateController(Placement::alerts));
    EXPECT_FALSE(alert->willCreateController(Placement::detail));

    EXPECT_TRUE(alert->metadata().empty());
    // A placement without an entry gives no value at all, not an empty map. That stays so for the
    // detail after the alerts have received theirs.
    EXPECT_EQ(alert->metadata(Placement::alerts), std::nullopt);
    alert->setMetadata({{Placement::alerts, {{"shownAt", 3}}}});
    const auto kept = alert->metadata(Placement::alerts);
    ASSERT_TRUE(kept);
    // std::any_cast needs the exact type that was stored. The 3 above went in as an int; asking
    // for a long would throw.
    EXPECT_EQ(std::any_cast<int>(kept->at("shownAt")), 3);
    EXPECT_EQ(alert->metadata(Placement::detail), std::nullopt);
}

} // namespace
} // namespace orvane
