#pragma once

#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/views/NSStackView.h"
#include "platform/views/NSViewController.h"

namespace orvane {

/// A sheet of 780 by 544 points with the details of one step of a smart scan: a title, a subtitle, a content area and
/// one or two buttons. At first its one button is Back, which reports the click and ends the sheet with -1000.
///
/// The host writes the texts into the labels, and may give the buttons actions of its own.
///
/// - Shows: the title, the subtitle, the content area and its one or two buttons.
/// - States: none beyond those of its buttons.
/// - Keys: those of its buttons.
/// - Accessibility: a sheet; its buttons carry their identifiers.
/// - Reports: the screen's view as it is made, and the click on Back, through `Reporting`; its end as a sheet's return
///   code.
/// - Owner: the window that presents it as a sheet.
class RVOSmartScanFeatureDetailSheet : public NSViewController {
public:
    /// Reports the sheet as seen.
    explicit RVOSmartScanFeatureDetailSheet(Reporting reporting);

    const Ref<BRXTextField>& titleLabel() const { return titleLabel_; }
    const Ref<BRXTextField>& subtitleLabel() const { return subtitleLabel_; }
    /// The secondary button, when there is one, then the primary one.
    const Ref<NSStackView>& buttonStack() const { return buttonStack_; }
    const Ref<BRXTextButton>& primaryButton() const { return primaryButton_; }
    const Ref<BRXTextButton>& secondaryButton() const { return secondaryButton_; }
    /// What lies between the texts and the buttons, 700 points wide.
    const Ref<NSView>& contentView() const { return contentView_; }

    bool hasSecondaryButton() const { return hasSecondaryButton_; }
    /// The secondary button stands before the primary one. It may be set before the view is loaded.
    void setHasSecondaryButton(bool hasSecondaryButton);

    /// Shows the image at its own size in the middle of the content area, instead of what was there.
    void setContent(Ref<NSImage> asImage);
    /// Shows the view at its own size in the middle of the content area, instead of what was there.
    void setContent(Ref<NSView> asImage);

    // These replace the button's title, identifier and action. The title stands as it is given, and the action reports
    // nothing by itself.

    void setupPrimaryButton(std::string title, const BRXAccessibilityIdentifier& accessibilityId,
                            BRXStatefulView::ActionBlock action);
    void setupSecondaryButton(std::string title, const BRXAccessibilityIdentifier& accessibilityId,
                              BRXStatefulView::ActionBlock action);
    void setupPrimaryButtonAsBack();
    void setupSecondaryButtonAsBack();

protected:
    void loadView() override;

private:
    void setupButton(BRXTextButton& button, std::string title, const BRXAccessibilityIdentifier& accessibilityId,
                     BRXStatefulView::ActionBlock action);
    void setupButtonAsBack(BRXTextButton& button);
    void back(BRXStatefulView& button);
    void showSecondaryButton();

    Ref<BRXTextField> titleLabel_;
    Ref<BRXTextField> subtitleLabel_;
    Ref<NSStackView> buttonStack_;
    Ref<BRXTextButton> primaryButton_;
    Ref<BRXTextButton> secondaryButton_;
    Ref<NSView> contentView_;
    bool hasSecondaryButton_ = false;
    Reporting reporting_;
};

} // namespace orvane
