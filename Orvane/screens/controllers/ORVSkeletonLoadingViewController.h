#pragma once

#include "host/Halvex/navigation/ViewControllerBase.h"

namespace orvane {

namespace skeletons {

/// The key of the slow flash on a placeholder's layer.
inline constexpr std::string_view flashKey = "flash";

/// Fades the layer down to 0.2 and back up every 2 s, a hundred times.
void startFlashing(CALayer& layer);
void stopFlashing(CALayer& layer);

} // namespace skeletons

/// A placeholder screen whose view, a plain `View`, flashes slowly while it is shown and the real content loads.
template <std::derived_from<NSView> View>
///
/// - Shows: a plain view that flashes slowly.
/// - States: flashing while shown.
/// - Keys: none.
/// - Accessibility: none of its own.
/// - Reports: none.
/// - Owner: the screen that shows it until its content has loaded.
class ORVSkeletonLoadingViewController : public ViewControllerBase {
public:
    using ViewControllerBase::ViewControllerBase;

    View& skeletonView() { return static_cast<View&>(*view()); }

protected:
    void loadView() override { setView(make<View>()); }

    void viewDidAppear() override {
        ViewControllerBase::viewDidAppear();
        skeletons::startFlashing(*view()->layer());
    }

    void viewDidDisappear() override {
        ViewControllerBase::viewDidDisappear();
        skeletons::stopFlashing(*view()->layer());
    }
};

} // namespace orvane
