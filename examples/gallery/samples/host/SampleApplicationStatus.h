#pragma once

#include "host/Halvex/services/ApplicationStatusProviding.h"

namespace orvane::gallery {

/// The sample product: a name, and a shield for an icon. Assign to the observables to change them.
class SampleApplicationStatus final : public Object, public ApplicationStatusProviding {
public:
    Ref<RxObservable<std::string>> appTitle() const override { return title_; }
    Ref<RxObservable<>> appIconChanged() const override { return iconChanged_; }
    Ref<NSView> appIcon(ApplicationIconPlacements placement, CGFloat size) const override;

private:
    Ref<Observable<std::string>> title_ = make<Observable<std::string>>("Brenva Security");
    Ref<Observable<>> iconChanged_ = make<Observable<>>();
};

} // namespace orvane::gallery
