/*
 * Pins down what a detection alert gives when a host supplies only the required parts. A minimal
 * metadata class and a minimal controller override those parts, and the first test calls the
 * remaining members to show that they do nothing and offer nothing. The controller owns its
 * metadata and hands it out by reference, so the rows and the optional members are read through
 * the base type. The second test needs no controller: it compares the shared titles, the
 * notification name and the two keys with literals.
 */
#include "Orvane/features/alerts/DetectionAlertController.h"
#include "Orvane/features/alerts/DetectionAlertDiscard.h"
#include "Orvane/features/alerts/DetectionAlertTexts.h"
#include "host/BrenvaUIKit/menus/BRXValueOption.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

/// What a file detection shows, with nothing beyond what every alert must say.
class FileDetection final : public DetectionAlertMetadataProtocol {
public:
    DetectionAlertCategories category() const override { return DetectionAlertCategories::fileshield; }
    DetectionAlertBackgroundLook backgroundLook() const override { return DetectionAlertBackgroundLook::alert; }
    DetectionAlertBadgeTypes badgeType() const override { return DetectionAlertBadgeTypes::error; }
    Ref<NSImage> icon() const override { return nullptr; }
    std::string title() const override { return "Threat blocked"; }
    std::optional<std::string> subtitle() const override { return std::nullopt; }
    std::vector<DetectionAlertDetailItemTypes> detailItems() const override {
        // The order matters: the first test expects the severity row at index 0, the plain row at
        // 1 and the link row at 2, and reads each by its own type.
        return {
            DetectionAlertDetailItemWithSeverity{DetectionAlertTexts::SeverityTitle(), 3},
            DetectionAlertDetailItem{DetectionAlertTexts::FileNameTitle(), NSAttributedString("invoice.pdf.app"),
                                     std::nullopt},
            DetectionAlertDetailItemWithLink{DetectionAlertTexts::FilePathTitle(), NSAttributedString("~/Downloads"),
                                             [](BRXStatefullTextField&) {}},
        };
    }
    std::string primaryButtonTitle() const override { return "OK"; }
    std::optional<std::string> secondaryButtonTitle() const override { return std::nullopt; }
    std::optional<std::string> checkboxSectionTitle() const override { return std::nullopt; }
    std::optional<std::string> radioButtonsSectionTitle() const override { return std::nullopt; }
    bool showsCloseButton() const override { return true; }
    std::string reportingName() const override { return "fileShieldAlert"; }
};

// Counts its primary actions and ignores a close, so a default in the base that wrongly ended in
// the primary action would show up as a count above 0.
class FileDetectionController final : public DetectionAlertController {
public:
    std::string alertIdentifier() const override { return "file-1"; }
    // The reference points into this controller, so it must not be used after the controller has
    // gone.
    const DetectionAlertMetadataProtocol& metadata() const override { return metadata_; }
    DetectionAlertCategories category() const override { return DetectionAlertCategories::fileshield; }
    Date detectionDate() const override { return {1773653400}; }
    bool isDismissible() const override { return true; }
    void performPrimaryButtonAction(const BRXMenuOption&) override { ++primaryActions; }
    void performCloseAction() override {}

    int primaryActions = 0;

private:
    FileDetection metadata_;
};

TEST(DetectionAlertContract, WhatAHostLeavesOutDoesNothingAndOffersNothing) {
    FileDetectionController controller;
    EXPECT_FALSE(controller.expiration());
    const auto option = make<BRXValueOption<int>>(1, std::int64_t(1), "Always allow");
    EXPECT_FALSE(controller.isApplicable(*option));
    // None of these four calls is overridden above, so the base's versions run. The option passed
    // in is a real one, which rules out that they do nothing merely for want of an option.
    controller.timerExpired();
    controller.alertDismissed();
    controller.checkboxOptionSelected(*option, true);
    controller.performSecondaryButtonAction(*option);
    EXPECT_TRUE(controller.createCheckboxSectionViews().empty());
    // Still 0 after the secondary button: the base does not pass that click on to the primary
    // action.
    EXPECT_EQ(controller.primaryActions, 0);

    const DetectionAlertMetadataProtocol& metadata = controller.metadata();
    // FileDetection overrides none of these four, so each answer comes from the protocol's default
    // and must test as false.
    EXPECT_FALSE(metadata.primaryMenuOptions());
    EXPECT_FALSE(metadata.secondaryMenuOptions());
    EXPECT_FALSE(metadata.radioButtonsOptions());
    EXPECT_FALSE(metadata.secondaryButtonAction());

    // Rows of all three kinds live in one list, in the host's order.
    const auto rows = metadata.detailItems();
    // An assertion that stops the test, because the lines below index rows 0 to 2 and would read
    // past the end of a shorter list.
    ASSERT_EQ(rows.size(), 3u);
    // std::get throws when the row holds another alternative, so this checks the kind of the row
    // as well as its value.
    EXPECT_EQ(std::get<DetectionAlertDetailItemWithSeverity>(rows[0]).severity, 3);
    EXPECT_EQ(std::get<DetectionAlertDetailItem>(rows[1]).title, "File name:");
    EXPECT_EQ(std::get<DetectionAlertDetailItemWithLink>(rows[2]).title, "File path:");
}

TEST(DetectionAlertContract, TheTextsAndNamesAreTheAgreedOnes) {
    const std::pair<std::string, std::string> texts[] = {
        {DetectionAlertTexts::AppNameTitle(), "App name:"},
        {DetectionAlertTexts::SeverityTitle(), "Severity:"},
        {DetectionAlertTexts::FilePathTitle(), "File path:"},
        {DetectionAlertTexts::DetectedByTitle(), "Detected by:"},
        {DetectionAlertTexts::StatusDetailTitle(), "Status:"},
        {DetectionAlertTexts::WhatToDo(), "What would you like to do?"},
        {DetectionAlertTexts::ThreatNameTitle(), "Threat name:"},
        {DetectionAlertTexts::FileNameTitle(), "File name:"},
        {DetectionAlertTexts::IPAddressTitle(), "IP Address:"},
    };
    for (const auto& [text, english] : texts)
        EXPECT_EQ(text, english);
    EXPECT_EQ(DetectionAlertDiscardNotification(), "DetectionAlertDiscardNotification");
    // Compares addresses, not characters. It holds only while both calls refer to the same stored
    // text; a string built anew on each call would fail here even though its characters are equal.
    EXPECT_EQ(DetectionAlertDiscardNotification().data(), DetectionAlertDiscardNotification().data()) << "made once";
    EXPECT_EQ(DetectionAlertDiscardKey, "DetectionAlertDiscardKey");
    EXPECT_EQ(DetectionAlertDiscardAllKey, "DetectionAlertDiscardAllKey");
}

} // namespace
} // namespace orvane
