#include "Orvane/features/schedule/BRAPITaskStartTypesOption.h"
#include "Orvane/features/schedule/ORVScheduleDateTimeSelectorController.h"
#include "tests/support/HostTest.h"

namespace orvane {
namespace {

class ScheduleSelectorTests : public HostTest {};

TEST_F(ScheduleSelectorTests, StartsMonthlyWithoutRows) {
    const auto selector = make<ORVScheduleDateTimeSelectorController>(taskStartTypes::all(), true, 170, reporting());
    EXPECT_EQ(selector->settings().value().startType, BRAPITaskStartTypes::monthly);
    EXPECT_TRUE(selector->view()->arrangedSubviews().empty());
}

} // namespace
} // namespace orvane
