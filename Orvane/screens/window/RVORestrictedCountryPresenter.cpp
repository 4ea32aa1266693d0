/*
 * Swaps a window's content for a notice and back. `updateRestrictedCountry` installs or removes
 * the notice, and the adopter's `restrictedCountryView` is the one record of whether it is shown.
 * Installing hides the existing subviews, and removing shows the content's subviews again.
 */
#include "Orvane/screens/window/RVORestrictedCountryPresenter.h"

#include "Orvane/screens/window/RestrictedCountryView.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

void RVORestrictedCountryPresenter::updateRestrictedCountry(bool restricted) {
    if (!restricted)
        return removeRestrictedCountryView();
    // A failed installation stores null, which leaves the way open for the next call.
    if (!restrictedCountryView())
        setRestrictedCountryView(installRestrictedCountryView());
}

Ref<NSView> RVORestrictedCountryPresenter::installRestrictedCountryView() {
    NSWindow* shownIn = window();
    NSView* content = shownIn ? shownIn->contentView() : nullptr;
    if (!content)
        return nullptr;

    const auto notice = make<RestrictedCountryView>();
    notice->setAppStatus(appStatus());
    notice->setupLayout();
    // The adopter keeps the notice, whose button keeps this block, so a strong reference here
    // would form a cycle. Once the adopter is gone, a click does nothing.
    notice->closeButton()->actionBlock = [presenter =
                                              Weak<RVORestrictedCountryPresenter>(this)](BRXStatefulView& sender) {
        const auto held = presenter.lock();
        if (!held)
            return;
        held->reporting().appended("restrictedCountryView").reportButtonClick(sender);
        if (NSWindow* closing = held->window())
            closing->close();
    };
    // Must come before the notice is added, or the notice would be hidden with the rest.
    for (const auto& subview : content->subviews())
        subview->setHidden(true);
    emplaceContentView(*content, notice, false);
    return notice;
}

void RVORestrictedCountryPresenter::removeRestrictedCountryView() {
    if (const auto notice = restrictedCountryView())
        notice->removeFromSuperview();
    // Cleared before the window is looked up, so that the notice is forgotten even when there is
    // no window left.
    setRestrictedCountryView(nullptr);
    NSWindow* shownIn = window();
    NSView* content = shownIn ? shownIn->contentView() : nullptr;
    if (!content)
        return;
    // All of them, also any that were hidden before the notice came.
    for (const auto& subview : content->subviews())
        subview->setHidden(false);
}

} // namespace orvane
