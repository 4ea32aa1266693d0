/*
 * Tells the observer, if it still exists, before the base class tears the annotation down.
 */
#include "Orvane/dashboard/charts/BRGraphAnnotation.h"

#include "Orvane/dashboard/charts/BRGraphPresenterProtocol.h"

namespace orvane {

void BRGraphAnnotation::willDestroy() {
    if (const auto observer = observer_.lock())
        observer->annotationRemoved(*this);
    Object::willDestroy();
}

} // namespace orvane
