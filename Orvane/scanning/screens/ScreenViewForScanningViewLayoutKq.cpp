/*
 * Puts together the first brand's whole scanning screen from a header, a progress block and a
 * cancel button, and lays them out once, in the constructor. After that the base classes do the
 * work, reaching the three parts through the accessors that this class overrides.
 */
#include "Orvane/scanning/screens/ScreenViewForScanningViewLayoutKq.h"

#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/text/Strings.h"

namespace orvane {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

// Only this first title is put in capitals here; setCTA() passes a later one on as given.
ScreenViewForScanningViewLayoutKq::ScreenViewForScanningViewLayoutKq(const CGRect& frame)
    : BlockScanningScreenView(frame),
      cancelButton_(make<BRXTextButton>(BRXStackButton::Settings{.title = localizedUppercase(SharedTexts::Cancel()),
                                                                 .style = Style::secondary,
                                                                 .size = Size::extraLarge,
                                                                 .accessibilityId = ""})) {
    setupLayout();
}

void ScreenViewForScanningViewLayoutKq::setupLayout() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // The empty subtitle is given on purpose, so that the header has a line for setup() to fill
    // later.
    screenHeaderView_->setupContent({.title = "", .subtitle = "", .alignment = HorizontalAlignment::center});
    emplaceContentView(*this, screenHeaderView_,
                       {NSLayoutAttribute::top, NSLayoutAttribute::leading, NSLayoutAttribute::trailing}, false);
    addAutolayoutSubviews(*this, {progressView_, cancelButton_});
    NSLayoutConstraint::activate({
        progressView_->centerYAnchor() == centerYAnchor(),
        progressView_->leadingAnchor() == leadingAnchor(),
        progressView_->trailingAnchor() == trailingAnchor(),
        cancelButton_->centerXAnchor() == centerXAnchor(),
        cancelButton_->bottomAnchor() == bottomAnchor() + ORVLayoutConstants::ScreenBottomPadding,
        // On a short screen the centred texts would reach down under the button: the screen is then too short.
        cancelButton_->topAnchor() >= progressView_->bottomAnchor() + 24,
    });
    progressView_->progressView()->startAnimating();
    // Brings up the percentage at 0, since setProgress() unhides its label; the second 0 is the
    // duration, which this block ignores.
    progressView_->setProgress(0, 0);
}

} // namespace orvane
