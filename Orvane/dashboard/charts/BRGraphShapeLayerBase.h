#pragma once

#include "Orvane/dashboard/charts/BRGraphPresenter.h"
#include "platform/layers/CAShapeLayer.h"

namespace orvane {

/// A chart layer that draws its series as one path. It has no columns, so it neither hovers nor selects.
class BRGraphShapeLayerBase : public BRGraphPresenter<CAShapeLayer> {
public:
    /// Has the layer displayed again.
    void styleDidChange() override;
    void dataDidChange() override {}
    void select(std::optional<int>) final {}
    void hover(std::optional<int>) final {}
    void annotationRemoved(BRGraphAnnotation&) final {}
    void pointerEntered() final {}
    void pointerExited() final {}
    void pointerMoved(CGPoint) final {}
    void pointerDown(CGPoint) final {}

protected:
    void didConstruct() override;
};

} // namespace orvane
