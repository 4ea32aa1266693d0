/*
 * Builds a dashboard card, fills it from sample messages and checks its texts, buttons, picture
 * and layout. Texts can be read straight after setup(), while frames are measured only once
 * layOut() has put the card into a column and placed it. Several tests call setup() twice on one
 * card, since a second message has to replace what the first one left.
 */
#include "Orvane/dashboard/cards/ORVKqDashboardCardView.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/samples/host/SampleMessages.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using gallery::SampleMessage;
namespace sampleMessages = gallery::sampleMessages;

// GoogleTest builds a new fixture for each test, so a change to card_ in one test can't reach
// another.
class KqDashboardCard : public HostTest {
protected:
    /// In a column of the given width, as tall as its texts let it be.
    void layOut(CGFloat width) {
        const auto column = views::make();
        addAutolayoutSubviews(*column, {card_});
        // The height has a priority of 200, below the required edges, so it gives way when the
        // texts ask for another height.
        NSLayoutConstraint::activate({
            card_->leadingAnchor() == column->leadingAnchor(),
            card_->trailingAnchor() == column->trailingAnchor(),
            card_->topAnchor() == column->topAnchor() + 40,
            card_->bottomAnchor() == column->bottomAnchor() - 40,
            column->widthAnchor() == width,
            with(card_->heightAnchor() == ORVKqDashboardCardView::imageSize.height, 200),
        });
        place(column, {1200, 700});
    }

    Ref<NSImage> shownImage() const { return findAll<NSImageView>(*card_->imageView()).at(0)->image(); }
    // Takes the first BRXLabel found in the card, so a label of that type placed ahead of the
    // title would be read in its stead.
    BRXLabel& title() const { return *findAll<BRXLabel>(*card_).at(0); }

    static Ref<SampleMessage> message(SampleMessage::Content content) {
        return make<SampleMessage>(std::move(content));
    }

    Ref<ORVKqDashboardCardView> card_ = make<ORVKqDashboardCardView>();
};

TEST_F(KqDashboardCard, AFreshCardHasAnUntitledButtonAHiddenNotNowAndRoomForItsPicture) {
    layOut(881);
    EXPECT_TRUE(card_->secondaryButton()->isHidden());
    EXPECT_EQ(card_->secondaryButton()->title(), "NOT NOW");
    EXPECT_EQ(card_->primaryButton()->title(), "");
    EXPECT_EQ(card_->imageView()->frame().size, (CGSize{416, 312}));
    EXPECT_EQ(card_->headerLabel()->stringValue(), "");
}

TEST_F(KqDashboardCard, TheTextColumnTakesWhatTheCardHasBesideItsPicture) {
    card_->headerLabel()->setStringValue("SECURITY TIP");
    card_->setup(*sampleMessages::firewallTip());
    // The text gets what is left beside 56 points before it, 42 between it and the picture, and
    // the picture's 416: 881 - 514 = 367, and likewise 1000 - 514 = 486.
    for (const auto& [width, textWidth] : {std::pair{881.0, 367.0}, {1000.0, 486.0}, {1074.0, 560.0}}) {
        SCOPED_TRACE(width);
        // A new card for each width keeps the constraints of an earlier column out of the
        // measurement.
        card_ = make<ORVKqDashboardCardView>();
        card_->setup(*sampleMessages::firewallTip());
        layOut(width);
        const CGRect text = placeIn(*card_->subtitleField()->superview(), *card_);
        const CGRect image = placeIn(*card_->imageView(), *card_);
        EXPECT_EQ(card_->frame().size.width, width);
        EXPECT_EQ(text.origin.x, 56);
        EXPECT_EQ(text.size.width, textWidth);
        EXPECT_EQ(image.origin.x, width - 416);
        // The card is as tall as its text, and the picture is centred on it.
        EXPECT_EQ(text.size.height, card_->frame().size.height);
        // 156 is half of the picture's height of 312, so this compares the two vertical centres.
        EXPECT_EQ(image.origin.y + 156, card_->frame().size.height / 2);
    }
}

TEST_F(KqDashboardCard, AMessageFillsEverythingButTheHeader) {
    // The header is set before setup(), so the check below would catch a message that overwrote
    // it.
    card_->headerLabel()->setStringValue("SECURITY TIP");
    card_->setup(*sampleMessages::firewallTip());
    layOut(1000);
    EXPECT_EQ(card_->headerLabel()->stringValue(), "SECURITY TIP");
    EXPECT_EQ(title().stringValue(), "Keep intruders out of your network");
    EXPECT_EQ(card_->subtitleField()->stringValue(), sampleMessages::firewallTip()->subtitle());
    EXPECT_EQ(card_->primaryButton()->title(), "Open firewall");
    EXPECT_FALSE(card_->secondaryButton()->isHidden());
    EXPECT_EQ(card_->secondaryButton()->title(), "NOT NOW");
    EXPECT_NE(shownImage(), nullptr);

    // Another message overwrites it all.
    card_->setup(*sampleMessages::upgradeOffer());
    EXPECT_EQ(card_->primaryButton()->title(), "See the offer");
    EXPECT_TRUE(card_->secondaryButton()->isHidden());
}

TEST_F(KqDashboardCard, TheMarkedWordsTakeTheColourOfTheHighlight) {
    const BRXFontSettings rest(BRXBrandFont::h1, BRXThemeColorBase::background);
    for (const auto& [highlight, expected] : {std::pair{IPMTitleHighlight::positive, UnderlineHighlight::positive},
                                              {IPMTitleHighlight::neutral, UnderlineHighlight::neutral},
                                              {IPMTitleHighlight::negative, UnderlineHighlight::negative}}) {
        card_->setup(*message({.title = "Two [h]threats[/h] found", .titleHighlight = highlight}));
        const auto& runs = title().attributedStringValue().runs();
        // The marks split the title into "Two ", "threats" and " found". The size is asserted
        // because the lines below index as far as runs[2].
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[0].attributes.foregroundColor, rest.color);
        EXPECT_EQ(runs[1].attributes.foregroundColor, color(expected));
        EXPECT_EQ(runs[1].attributes.font, rest.font());
        EXPECT_EQ(runs[2].attributes.foregroundColor, rest.color);
    }
    card_->setTitle("All [h]clear[/h]", UnderlineHighlight::negative);
    EXPECT_EQ(title().stringValue(), "All clear");
    EXPECT_EQ(title().attributedStringValue().runs().at(1).attributes.foregroundColor,
              color(UnderlineHighlight::negative));
}

TEST_F(KqDashboardCard, TheTextsOfAMessageAreShownAsTheyStand) {
    // These placeholders would come out changed if a text went through a formatter on its way.
    // Only the highlight marks are taken out, so "100% [h]%n[/h] safe" reads "100% %n safe".
    const std::string subtitle = "Save 50% today: %@ %d %s {0} ${name}";
    card_->setup(*message({.title = "100% [h]%n[/h] safe", .subtitle = subtitle, .callToAction = {.title = "%s"}}));
    EXPECT_EQ(title().stringValue(), "100% %n safe");
    EXPECT_EQ(card_->subtitleField()->stringValue(), subtitle);
    EXPECT_EQ(card_->primaryButton()->title(), "%s");
}

TEST_F(KqDashboardCard, AMessageWithoutAPictureOfTheProductShowsNone) {
    card_->setup(*sampleMessages::firewallTip());
    ASSERT_NE(shownImage(), nullptr);
    for (const auto& sample : {sampleMessages::unknownPicture(), sampleMessages::withoutPicture()}) {
        // The known picture is put back before each sample, so a null image shows that setup()
        // cleared it and not that it was missing already.
        card_->setup(*sampleMessages::firewallTip());
        card_->setup(*sample);
        EXPECT_EQ(shownImage(), nullptr) << sample->identifier();
        EXPECT_FALSE(card_->imageView()->isHidden());
    }
}

} // namespace
} // namespace orvane
