/*
 * Covers the content of a window with a notice and takes it away again, driven through
 * updateRestrictedCountry on a small owner class. The presenter base does the work and gets the
 * window, application status, reporting and current notice through the owner's overrides. The
 * fixture shows a content view of 700 by 500 with two subviews, and the tests check what happens
 * to those, how the notice is laid out and what its close button does.
 */
#include "Orvane/screens/window/RVORestrictedCountryPresenter.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

// Supplies just the state the presenter asks for. The stored notice doubles as the sign that the
// content is covered: it is set while the notice is up and empty after it has been taken away.
class SampleWindowOwner final : public Object, public RVORestrictedCountryPresenter {
public:
    SampleWindowOwner(NSWindow* window, Ref<ApplicationStatusProviding> status, Reporting reporting)
        : window_(window), status_(std::move(status)), reporting_(std::move(reporting)) {}

    Ref<ApplicationStatusProviding> appStatus() const override { return status_; }
    Reporting reporting() const override { return reporting_; }
    Ref<NSView> restrictedCountryView() const override { return notice_; }
    void setRestrictedCountryView(Ref<NSView> view) override { notice_ = std::move(view); }
    NSWindow* window() const override { return window_.get(); }

private:
    // Held weakly, so the owner does not keep the window alive and window() may return null.
    Weak<NSWindow> window_;
    Ref<ApplicationStatusProviding> status_;
    Reporting reporting_;
    Ref<NSView> notice_;
};

/// Those that are not in a button.
std::vector<Ref<BRXTextField>> labels(NSView& notice) {
    std::vector<Ref<BRXTextField>> found;
    for (const auto& field : findAll<BRXTextField>(notice)) {
        // Text inside a button is left out, so callers can count and index the name and the
        // message without the close button getting in between.
        if (!field->enclosing<BRXTextButton>())
            found.push_back(field);
    }
    return found;
}

class RestrictedCountry : public HostTest {
protected:
    RestrictedCountry() {
        content->addSubview(views::make());
        content->addSubview(views::make());
        show(content, {700, 500});
    }

    // Needs a notice to be up, since the view is dereferenced without a check.
    std::vector<std::string> texts() {
        std::vector<std::string> found;
        for (const auto& field : labels(*owner->restrictedCountryView()))
            found.push_back(field->stringValue());
        return found;
    }

    // Default member initializers run before the constructor body, so content is already there
    // when the two subviews are added to it.
    Ref<NSView> content = views::make();
    Ref<SampleWindowOwner> owner = make<SampleWindowOwner>(&window(), host().appStatus(), reporting());
};

TEST_F(RestrictedCountry, TheNoticeCoversTheContentOnceAndUncoversAllOfIt) {
    // One view is hidden beforehand to show that uncovering does not restore earlier states: at
    // the end both views are visible, this one included.
    content->subviews()[0]->setHidden(true);
    owner->updateRestrictedCountry(true);
    const auto notice = owner->restrictedCountryView();
    owner->updateRestrictedCountry(true);
    ASSERT_TRUE(notice);
    // The second update with the same value keeps the existing notice. A second one would make
    // four subviews instead of three.
    EXPECT_EQ(owner->restrictedCountryView(), notice);
    ASSERT_EQ(content->subviews().size(), 3);
    // Being last among the subviews puts the notice on top of the others.
    EXPECT_EQ(content->subviews().back(), notice);
    EXPECT_TRUE(content->subviews()[1]->isHidden());

    owner->updateRestrictedCountry(false);
    EXPECT_FALSE(owner->restrictedCountryView());
    EXPECT_EQ(content->subviews().size(), 2);
    EXPECT_FALSE(content->subviews()[0]->isHidden());
    EXPECT_FALSE(content->subviews()[1]->isHidden());
}

TEST_F(RestrictedCountry, TheNameAndLogoSitInTheMiddleWithTheMessageUnderThem) {
    owner->updateRestrictedCountry(true);
    settle();
    NSView& notice = *owner->restrictedCountryView();
    EXPECT_THAT(texts(),
                ElementsAre("Brenva Security", "Sorry, this product is not supported in your current location."));
    const auto fields = labels(notice);
    // The name shares a superview with the logo, so the pair is measured as one block. Its middle
    // is that of the content, 700 / 2 = 350 and 500 / 2 = 250.
    const CGRect name = placeIn(*fields[0]->superview(), notice);
    const CGRect message = placeIn(*fields[1], notice);
    const CGRect close = placeIn(*findAll<BRXTextButton>(notice).front(), notice);
    EXPECT_NEAR(name.midY(), 250, 0.5);
    EXPECT_NEAR(name.midX(), 350, 0.5);
    EXPECT_EQ(message.minY(), name.maxY() + 25);
    EXPECT_EQ(message.width(), 300);
    // The button ends 64 above the lower edge, at 436.
    EXPECT_EQ(close.maxY(), 500 - 64);
    EXPECT_EQ(placeIn(notice, *content).size, (CGSize{700, 500}));
}

TEST_F(RestrictedCountry, CloseReportsItselfAndClosesTheWindowButLeavesTheNotice) {
    bool closed = false;
    window().makeKeyAndOrderFront();
    window().onClose = [&] { closed = true; };
    owner->updateRestrictedCountry(true);
    const auto close = findNamed<BRXTextButton>(*owner->restrictedCountryView(), "close");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->title(), "CLOSE");
    click(*close);
    EXPECT_THAT(takeReportLines(), ElementsAre("click close in restrictedCountryView"));
    EXPECT_TRUE(closed);
    // Closing the window does not clear the notice; only an update with false does.
    EXPECT_TRUE(owner->restrictedCountryView());
}

TEST_F(RestrictedCountry, WithoutAnApplicationStatusOnlyTheMessageAndCloseShow) {
    const auto anonymous = make<SampleWindowOwner>(&window(), nullptr, reporting());
    anonymous->updateRestrictedCountry(true);
    settle();
    const auto fields = labels(*anonymous->restrictedCountryView());
    ASSERT_EQ(fields.size(), 1);
    // With no name above it, the message itself takes the middle, 500 / 2 = 250.
    EXPECT_NEAR(placeIn(*fields[0], *content).midY(), 250, 0.5);
    // Both owners use the same window, so the first notice is taken away before the next owner is
    // tried.
    anonymous->updateRestrictedCountry(false);

    const auto windowless = make<SampleWindowOwner>(nullptr, host().appStatus(), reporting());
    windowless->updateRestrictedCountry(true);
    // Without a window there is nothing to cover, and no notice is stored either.
    EXPECT_FALSE(windowless->restrictedCountryView());
}

} // namespace
} // namespace orvane
