/*
 * Checks how a feature descriptor creates, names and reuses its section and preview controllers. A
 * complete descriptor supplies two empty controller classes, and the fixture passes the host in as
 * both services and cache. The tests ask the descriptor for controllers and compare identity and
 * context, and a descriptor without overrides shows that reading a missing one ends the process.
 */
#include "Orvane/dashboard/features/DashboardInfoBase.h"
#include "Orvane/dashboard/features/DashboardSectionViewControllerBase.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

class ShieldSection final : public DashboardSectionViewControllerBase {
public:
    using DashboardSectionViewControllerBase::DashboardSectionViewControllerBase;
};

class ShieldPreview final : public ViewControllerBase {
public:
    using ViewControllerBase::ViewControllerBase;
};

class ShieldFeature final : public DashboardInfoBase {
public:
    ShieldFeature(Ref<SharedServicesProtocol> services, Ref<DataStorageAccessProtocol> cache, std::string name)
        : DashboardInfoBase(std::move(services), std::move(cache)), name_(std::move(name)) {}

    ViewControllerClass sectionControllerClass() const override { return ViewControllerClass::of<ShieldSection>(); }
    ViewControllerClass previewControllerClass() const override { return ViewControllerClass::of<ShieldPreview>(); }
    std::string featureRoute() const override { return "protection/webShield"; }
    std::string reportingName() const override { return name_; }

private:
    std::string name_;
};

/// Overrides nothing.
class UnfinishedFeature final : public DashboardInfoBase {
public:
    using DashboardInfoBase::DashboardInfoBase;
};

class FeatureDescriptor : public HostTest {
protected:
    Ref<ShieldFeature> feature(std::string name = "WebShield") {
        return make<ShieldFeature>(&host(), &host(), std::move(name));
    }
    static ViewControllerSetupContext context(const std::string& route) {
        // The route is written twice, once for the context and once for its route info, so a test
        // can tell which of the two a controller replaced.
        return {.route = route, .depth = 2, .routeInfo = {.route = route}};
    }
};

TEST_F(FeatureDescriptor, ASectionControllerIsReusedWhileItLivesAndTakesTheParentContextUnchanged) {
    const auto descriptor = feature();
    DashboardFeatureInfo& info = *descriptor;
    // A weak reference lets the test see the controller's end without prolonging its life.
    Weak<NSViewController> released;
    {
        const auto first = info.createSectionController(context("dashboard")).as<ShieldSection>();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->context(), context("dashboard"));
        EXPECT_EQ(first->sharedServices().get(), static_cast<SharedServicesProtocol*>(&host()));
        // The route differs, yet the living controller comes back instead of a new one.
        EXPECT_EQ(info.createSectionController(context("elsewhere")), first);
        released = first;
    }
    // This holds only if the descriptor keeps no strong reference of its own once the block has
    // dropped `first`.
    EXPECT_FALSE(released);
    const auto second = info.createSectionController(context("elsewhere")).as<ShieldSection>();
    EXPECT_EQ(second->context(), context("elsewhere"));
}

TEST_F(FeatureDescriptor, APreviewIsNamedAfterTheReportingNameAndNotTheRoute) {
    for (const std::string name : {"WebShield", ""}) {
        const auto descriptor = feature(name);
        const auto preview = descriptor->createPreviewController(context("dashboard")).as<ShieldPreview>();
        ASSERT_TRUE(preview);
        // The route info is replaced while route and depth pass through. "WebShield" gives
        // "L2.FeaturePreview.WebShield", and an empty name leaves the prefix with its final dot.
        EXPECT_EQ(preview->context().routeInfo, (RouteInfo{"L2.FeaturePreview." + name, true}));
        EXPECT_EQ(preview->context().route, "dashboard");
        EXPECT_EQ(preview->context().depth, 2);
        EXPECT_EQ(descriptor->createPreviewController(context("other")), preview);
        // The preview's cache is apart from the section's.
        EXPECT_TRUE(descriptor->createSectionController(context("dashboard")).as<ShieldSection>());
    }
}

TEST_F(FeatureDescriptor, AMissingOverrideStopsOnlyWhenItIsRead) {
    const auto unfinished = make<UnfinishedFeature>(&host(), &host());
    // A death test runs its statement in a child process, so the same descriptor can serve all
    // three checks. Constructing it above must succeed without the overrides.
    EXPECT_DEATH(unfinished->createSectionController(context("dashboard")), "Fatal error");
    EXPECT_DEATH(unfinished->createPreviewController(context("dashboard")), "Fatal error");
    EXPECT_DEATH(unfinished->featureRoute(), "Fatal error");
}

} // namespace
} // namespace orvane
