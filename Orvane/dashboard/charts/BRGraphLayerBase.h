#pragma once

#include "Orvane/dashboard/charts/BRGraphPresenter.h"

namespace orvane {

/// A chart layer on a plain layer, which draws through sublayers of its own.
class BRGraphLayerBase : public BRGraphPresenter<CALayer> {
public:
    /// Lays the layer out again.
    virtual void reload();
    /// Has the layer displayed again.
    void styleDidChange() override;
    void select(std::optional<int>) override {}
    void hover(std::optional<int>) override {}
    void dataDidChange() override {}
    void annotationRemoved(BRGraphAnnotation&) final {}
    void pointerEntered() final {}
    void pointerExited() override {}
    void pointerMoved(CGPoint) override {}
    void pointerDown(CGPoint) override {}

    virtual std::optional<double> doubleStyle(const BRGraphStyleAttributeName& key);
    virtual std::optional<bool> boolStyle(const BRGraphStyleAttributeName& key);

protected:
    /// Reloads.
    void didConstruct() override;
};

} // namespace orvane
