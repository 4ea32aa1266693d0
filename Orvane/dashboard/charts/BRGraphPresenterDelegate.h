#pragma once

#include "Orvane/dashboard/charts/BRGraphStyleAttributeName.h"

#include <optional>

namespace orvane {

class BRGraphPresenterProtocol;

/// What a chart layer asks of its view: its styles, and to pass on what the pointer did.
class BRGraphPresenterDelegate {
public:
    /// The column under the pointer, or none.
    virtual void presenterDidHover(std::optional<int> index) = 0;
    /// The column that a click selected, or none.
    virtual void presenterDidSelect(std::optional<int> index) = 0;
    /// The room that the presenter needs has changed.
    virtual void presenterDidChangeSize() = 0;
    /// Empty for a style that isn't set.
    virtual std::any styleValue(const BRGraphPresenterProtocol& presenter, const BRGraphStyleAttributeName& key) = 0;

protected:
    ~BRGraphPresenterDelegate() = default;
};

} // namespace orvane
