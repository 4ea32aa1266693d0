#pragma once

#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/Halvex/services/ApplicationStatusProviding.h"

namespace orvane {

/// The notice that the product is not supported where the user is: the product's logo and name in the middle, the
/// sentence under them, and Close near the bottom. Only `RVORestrictedCountryPresenter` shows it.
///
/// - Shows: the logo and name, the sentence and Close.
/// - States: none.
/// - Keys: Return and Escape press Close.
/// - Accessibility: those of its texts; Close carries its identifier.
/// - Reports: none of its own; its presenter handles Close.
/// - Owner: `RVORestrictedCountryPresenter`.
class RestrictedCountryView final : public BRXFillView {
public:
    RestrictedCountryView();

    void setAppStatus(Ref<ApplicationStatusProviding> appStatus) { appStatus_ = appStatus; }
    /// It has no action of its own.
    const Ref<BRXTextButton>& closeButton() const { return closeButton_; }

    /// Builds the content, once. It reads the application status as it is then.
    void setupLayout();

private:
    Weak<ApplicationStatusProviding> appStatus_;
    Ref<BRXTextButton> closeButton_;
};

} // namespace orvane
