/*
 * Supplies the default refresh behaviour and the typed style lookups of sublayer-based charts.
 */
#include "Orvane/dashboard/charts/BRGraphLayerBase.h"

namespace orvane {

void BRGraphLayerBase::didConstruct() {
    BRGraphPresenter::didConstruct();
    // A virtual call, so a subclass's own reload() runs here; it must cope with having no data
    // yet.
    reload();
}

void BRGraphLayerBase::reload() {
    setNeedsLayout();
}

void BRGraphLayerBase::styleDidChange() {
    setNeedsDisplay();
}

// None when the style is unset or isn't a number, so callers supply the default.
std::optional<double> BRGraphLayerBase::doubleStyle(const BRGraphStyleAttributeName& key) {
    return graphStyleNumber(styleValue(key));
}

std::optional<bool> BRGraphLayerBase::boolStyle(const BRGraphStyleAttributeName& key) {
    return graphStyleBool(styleValue(key));
}

} // namespace orvane
