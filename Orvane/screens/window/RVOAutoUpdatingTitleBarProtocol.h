#pragma once

#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/Halvex/navigation/TitleBarProtocol.h"
#include "host/Halvex/reactive/Disposable.h"
#include "host/Halvex/services/ApplicationStatusProviding.h"

namespace orvane {

/// A title-bar controller that shows the application's title and icon and follows their changes. An adopter is an
/// `Object`, which the subscriptions hold weakly.
///
/// The host may publish from any thread: what reaches the views does so on the main thread, and at once when it was
/// published there.
class RVOAutoUpdatingTitleBarProtocol : public TitleBarProtocol {
public:
    virtual BRXTextField& titleField() = 0;
    /// Holds the icon.
    virtual NSView& iconView() = 0;
    /// Which icon of the application is shown.
    virtual ApplicationIconPlacements iconPlacement() const = 0;

    /// Shows the current title, in bold, and icon, and subscribes to their changes. Without services or an
    /// application status nothing is shown and nothing is returned.
    virtual std::vector<Disposable> setupTitle();
    virtual void titleChanged(const std::string& newValue, const std::string& oldValue);
    /// Shows a fresh icon for the current placement.
    virtual void iconChanged();

protected:
    /// The current application status, if the services give one.
    Ref<ApplicationStatusProviding> applicationStatus() const;
    void showIcon(ApplicationStatusProviding& status);
};

namespace titleBars {

/// The icon's side, in points.
inline constexpr CGFloat iconSize = 24;

/// Centred body text in the primary colour.
BRXFontSettings titleFont();
/// Runs `work` now on the main thread, and there later from any other.
void onMainThread(std::function<void()> work);

} // namespace titleBars
} // namespace orvane
