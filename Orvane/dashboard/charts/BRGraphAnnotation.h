/*
 * Stores one mark's data; the setters notify nobody, and the observer hears only from
 * willDestroy().
 */
#pragma once

#include "Orvane/dashboard/charts/BRGraphPoint.h"
#include "platform/core/Weak.h"

#include <any>

namespace orvane {

class BRGraphPresenterProtocol;

/// A mark at one point of a chart. It tells its observer when it goes.
class BRGraphAnnotation final : public Object {
public:
    BRGraphPresenterProtocol* observer() const { return observer_.get(); }
    void setObserver(Weak<BRGraphPresenterProtocol> observer) { observer_ = std::move(observer); }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    const BRGraphPoint& point() const { return point_; }
    void setPoint(const BRGraphPoint& point) { point_ = point; }
    const std::any& style() const { return style_; }
    void setStyle(std::any style) { style_ = std::move(style); }

protected:
    void willDestroy() override;

private:
    // Weak, so an annotation doesn't keep its observer alive, and observer() can return null.
    Weak<BRGraphPresenterProtocol> observer_;
    // Hidden until setVisible(true) is called.
    bool visible_ = false;
    BRGraphPoint point_;
    // Empty until set; whoever reads it must know the type.
    std::any style_;
};

} // namespace orvane
