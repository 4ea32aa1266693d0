#pragma once

#include "Orvane/dashboard/charts/BRGraphData.h"
#include "Orvane/dashboard/charts/BRGraphPresenterDelegate.h"
#include "platform/layers/CALayer.h"

namespace orvane {

class BRGraphAnnotation;

/// A layer that draws a chart's series. Its view styles it, and passes the pointer and the host's choices on to it.
class BRGraphPresenterProtocol {
public:
    /// Made on first use, and kept.
    virtual BRGraphData& data() = 0;
    virtual BRGraphPresenterDelegate* presenterDelegate() const = 0;
    virtual void setPresenterDelegate(Weak<BRGraphPresenterDelegate> delegate) = 0;
    /// The layer itself.
    virtual CALayer& presenterLayer() = 0;

    /// Style values may have changed.
    virtual void styleDidChange() = 0;
    /// Selects the column with this index, or none.
    virtual void select(std::optional<int> index) = 0;
    /// Marks the column with this index as hovered, or none.
    virtual void hover(std::optional<int> index) = 0;
    /// The series has changed.
    virtual void dataDidChange() = 0;
    virtual void annotationRemoved(BRGraphAnnotation& annotation) = 0;

    // Points are in the layer's own coordinates.

    virtual void pointerEntered() = 0;
    virtual void pointerExited() = 0;
    /// Moved or dragged.
    virtual void pointerMoved(CGPoint to) = 0;
    virtual void pointerDown(CGPoint at) = 0;

protected:
    ~BRGraphPresenterProtocol() = default;
};

} // namespace orvane
