#pragma once

#include "host/Halvex/services/ApplicationStatusProviding.h"

#include <map>
#include <vector>

namespace orvane::gallery {

/// The names of the sample product under the brand in force, the first its own and the others those of its editions.
std::vector<std::string> sampleProductNames();

/// The sample product: a name, a shield for an icon, and all four protection components, running at first. Assign to
/// the observables to change them.
class SampleApplicationStatus final : public Object, public ApplicationStatusProviding {
public:
    SampleApplicationStatus();

    Ref<RxObservable<std::string>> appTitle() const override { return title_; }
    Ref<RxObservable<>> appIconChanged() const override { return iconChanged_; }
    Ref<NSView> appIcon(ApplicationIconPlacements placement, CGFloat size) const override;
    Ref<RxObservable<ComponentStates>> componentState(Components component) const override;

private:
    Ref<Observable<std::string>> title_ = make<Observable<std::string>>(sampleProductNames().front());
    Ref<Observable<>> iconChanged_ = make<Observable<>>();
    std::map<Components, Ref<Observable<ComponentStates>>> componentStates_;
};

} // namespace orvane::gallery
