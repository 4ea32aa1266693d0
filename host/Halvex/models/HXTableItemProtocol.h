#pragma once

namespace orvane {

/// Marks the model of one row of a table or an outline. Derive from it virtually.
class HXTableItemProtocol {
public:
    virtual ~HXTableItemProtocol() = default;
};

} // namespace orvane
