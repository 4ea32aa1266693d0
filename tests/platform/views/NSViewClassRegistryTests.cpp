/*
 * Checks that a view class registered under a name can be made from that name alone, with the
 * frame it is given, and that the same name can't be registered again.
 */
#include "platform/views/NSViewClassRegistry.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

class RegisteredView final : public NSView {
public:
    using NSView::NSView;
};

// Runs before main, also in the process that the death test starts afresh, so its one call finds
// the name taken.
const NSViewClassRegistration<RegisteredView> registration("RegisteredView");

using ViewClassRegistry = UITest;

TEST_F(ViewClassRegistry, AHostMakesARegisteredViewByItsNameWithAFrame) {
    const Ref<NSView> view = NSViewClassRegistry::makeView("RegisteredView", {10, 20, 300, 200});
    ASSERT_TRUE(view.as<RegisteredView>());
    EXPECT_EQ(view->frame(), (CGRect{10, 20, 300, 200}));
    EXPECT_NE(NSViewClassRegistry::makeView("RegisteredView"), view) << "a new one each time";
    for (const std::string_view unknown : {"", "registeredview", "RegisteredView ", "NSView"})
        EXPECT_FALSE(NSViewClassRegistry::makeView(unknown)) << unknown;
}

TEST(ViewClassRegistryDeathTest, ANameCanBeTakenOnlyOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(NSViewClassRegistry::registerClass("RegisteredView", [](const CGRect&) { return nullptr; }),
                 "registered twice");
}

} // namespace
} // namespace orvane
