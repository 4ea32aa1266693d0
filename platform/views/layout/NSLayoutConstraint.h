#pragma once

#include "platform/core/Weak.h"
#include "platform/graphics/Geometry.h"
#include "platform/views/layout/LayoutTypes.h"

#include <array>
#include <optional>
#include <vector>

namespace orvane {

class LayoutRelations;
class NSView;
class PropertyAnimator;

/// "First attribute, relation, second attribute × multiplier + constant". Usually written with anchors.
///
/// Constants count downwards and towards the trailing edge. While it is active a constraint is owned by the nearest
/// common ancestor of its views; it ends when either view leaves that subtree, and never keeps a view alive.
class NSLayoutConstraint final : public Object {
public:
    struct Item {
        Weak<NSView> view;
        NSLayoutAttribute attribute;
    };

    /// Animates changes in the current animation context. A new target takes over from the present value.
    struct Animator {
        void setConstant(CGFloat constant) const;

        NSLayoutConstraint& constraint;
    };

    NSLayoutConstraint(Item first, NSLayoutRelation relation, std::optional<Item> second, CGFloat multiplier,
                       CGFloat constant);
    ~NSLayoutConstraint() override;

    static void activate(const std::vector<Ref<NSLayoutConstraint>>& constraints);
    static void deactivate(const std::vector<Ref<NSLayoutConstraint>>& constraints);

    bool isActive() const { return container_ != nullptr; }
    /// The views must have a common ancestor. A constraint whose view is gone stays inactive.
    void setActive(bool active);

    NSView* firstItem() const { return first_.view.get(); }
    NSLayoutAttribute firstAttribute() const { return first_.attribute; }
    NSLayoutRelation relation() const { return relation_; }
    NSView* secondItem() const { return second_ ? second_->view.get() : nullptr; }
    std::optional<NSLayoutAttribute> secondAttribute() const;

    CGFloat constant() const { return constant_; }
    void setConstant(CGFloat constant);
    LayoutPriority priority() const { return priority_; }
    void setPriority(LayoutPriority priority);
    Animator animator() { return {*this}; }

    /// Such as `NSTextField "Scan".top == NSView.top + 8 @750`.
    std::string description() const;

private:
    friend class NSView;

    void addTo(LayoutRelations& relations) const;
    void unlink();

    Item first_;
    std::optional<Item> second_;
    NSLayoutRelation relation_;
    CGFloat multiplier_;
    CGFloat constant_;
    LayoutPriority priority_ = NSLayoutPriority::required;
    NSView* container_ = nullptr;
    /// While active: each of the two views, unless it is the container.
    std::array<NSView*, 2> linkedViews_{};
    std::unique_ptr<PropertyAnimator> constantAnimator_;
};

using NSLayoutConstraints = std::vector<Ref<NSLayoutConstraint>>;

/// Gives `constraint` the priority and returns it, so that it can be kept or put in a list.
Ref<NSLayoutConstraint> with(Ref<NSLayoutConstraint> constraint, LayoutPriority priority);

} // namespace orvane
