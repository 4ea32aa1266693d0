#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/views/layout/LayoutTypes.h"

#include <initializer_list>

namespace orvane {

class NSLayoutConstraint;
class NSView;

struct LayoutTerm {
    const NSView* view{};
    NSLayoutAttribute attribute{};
    CGFloat coefficient = 1;
};

/// Collects the rules that a view brings to the layout, for one orientation at a time: widths are solved first.
class LayoutRelations {
public:
    virtual NSUserInterfaceLayoutOrientation orientation() const = 0;
    /// The width that the view is getting. Asking makes the view be asked again when that changes.
    virtual CGFloat solvedWidth() = 0;

    /// "The sum of `terms`, `relation`, `constant`", on the view and its descendants. Positions count from the view's
    /// top leading corner. A rule of the other orientation is ignored; one that mixes the two counts as vertical.
    virtual void add(std::initializer_list<LayoutTerm> terms, NSLayoutRelation relation, CGFloat constant,
                     LayoutPriority priority, const NSLayoutConstraint* source = nullptr) = 0;

protected:
    ~LayoutRelations() = default;
};

} // namespace orvane
