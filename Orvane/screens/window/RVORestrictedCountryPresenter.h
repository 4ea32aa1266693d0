#pragma once

#include "host/Halvex/reporting/Reporting.h"
#include "host/Halvex/services/ApplicationStatusProviding.h"
#include "platform/views/NSWindow.h"

namespace orvane {

/// The owner of the main window, which covers all of the window's content with a notice when the product may not be
/// used where the user is. An adopter is an `Object`; the notice's Close button holds it weakly.
///
/// - Shows: the `RestrictedCountryView` notice in place of the window's content, which is hidden behind it.
/// - States: restricted or not.
/// - Keys: none; those of the notice.
/// - Accessibility: that of the notice.
/// - Reports: the click of Close, under "restrictedCountryView", before it closes the window.
/// - Owner: the adopter keeps the notice through `restrictedCountryView`; the window holds it in its content.
class RVORestrictedCountryPresenter {
public:
    virtual ~RVORestrictedCountryPresenter() = default;

    /// Gives the notice the product's logo and name. Without one it shows neither.
    virtual Ref<ApplicationStatusProviding> appStatus() const = 0;
    /// Close is reported through it.
    virtual Reporting reporting() const = 0;
    /// The notice while it is shown.
    virtual Ref<NSView> restrictedCountryView() const = 0;
    virtual void setRestrictedCountryView(Ref<NSView> view) = 0;
    /// Whose content the notice covers, and which Close closes.
    virtual NSWindow* window() const = 0;

    /// Shows the notice over the window's content, which it hides, or removes it and shows all of the content again.
    /// A second notice is never laid over the first. Without a window or content nothing is shown, and a later call
    /// tries again.
    void updateRestrictedCountry(bool restricted);

private:
    Ref<NSView> installRestrictedCountryView();
    void removeRestrictedCountryView();
};

} // namespace orvane
