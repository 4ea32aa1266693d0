/*
 * Checks the services that modules get from their host: reports, navigation, logging and the
 * opening of URLs. The test host records what reaches it, and the take functions hand over reports
 * and warnings for comparison as whole lists, so an extra entry fails a test as surely as a lost
 * one.
 */
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "host/Halvex/reporting/ExceptionSafeLogger.h"
#include "host/Halvex/utilities/URLs.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using HostServices = HostTest;

TEST_F(HostServices, ReportsCarryTheRouteAndTheContextOfTheirCopy) {
    using namespace accessibilityIdentifiers;
    const auto screen = host().makeController<ViewControllerBase>();
    const auto context = screen->context().with({.routeInfo = ModuleRouteInfo{"L2.Firewall", true}});
    EXPECT_EQ(context.route, "sample");
    const Reporting base(*screen->sharedServices(), context.routeInfo);
    const auto control = make<NSView>();
    control->setAccessibilityIdentifier(action(ActionType::selectItem, Role::checkBox).rawValue);

    // forSheet() and appended() return copies that carry the longer context. The base is
    // unchanged, which is why the screen view after it has an empty one.
    base.forSheet("apps").appended("table").reportButtonClick(*control);
    base.reportScreenView();
    // Made without services, this one has nowhere to report to and adds nothing to the list.
    Reporting().reportScreenView();
    EXPECT_THAT(takeReports(),
                ElementsAre(Report{Report::Kind::buttonClick, "selectItem.checkBox", "L2.Firewall", "sheet.apps.table"},
                            Report{Report::Kind::screenView, "", "L2.Firewall", ""}));
}

TEST_F(HostServices, NavigationReachesTheRightNavigatorWhileItExists) {
    auto preferences = make<gallery::RecordingNavigator>("preferences");
    navigateBack(NavigatorID::MainNavigatorID);
    // No navigator is named: the request goes to "preferences" while that exists, and a like one
    // goes to the main navigator after it is released.
    navigate({.route = "general", .transition = 7});
    EXPECT_EQ(navigator().backCount, 1);
    EXPECT_EQ(preferences->backCount, 0);
    EXPECT_EQ(std::any_cast<int>(preferences->requests.at(0).transition), 7);

    preferences = nullptr;
    std::vector<bool> outcomes;
    const auto record = [&](bool didNavigate) { outcomes.push_back(didNavigate); };
    // The named navigator is gone, so the handler gets false and a warning names it; the request
    // is not passed to another.
    navigateBack("preferences", {}, record);
    navigate({.route = "home", .completionHandler = record});
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_EQ(navigator().requests.at(0).route, "home");
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("preferences")));
}

TEST_F(HostServices, AFailingLogDoesNotStopTheCaller) {
    // The sink throws for each entry. The logger has to catch that and pass the message on as a
    // warning.
    make<ExceptionSafeLogger>([](const auto& entry) { throw entry; })->debug("Loading", "loadingStarted()");
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("loadingStarted()")));
}

TEST_F(HostServices, AURLThatCannotBeOpenedStaysOutOfTheLog) {
    const URL page = *URL::fromString("https://example.com/?a=$(b);c");
    openInWorkspace(page);
    // Without a scheme this cannot be opened. The one warning it causes must leave out the query,
    // while the characters in the first URL arrive unchanged.
    openInWorkspace(*URL::fromString("login?token=secret"));
    EXPECT_THAT(openedURLs(), ElementsAre(page));
    EXPECT_THAT(takeWarnings(), ElementsAre(testing::Not(HasSubstr("secret"))));
}

} // namespace
} // namespace orvane
