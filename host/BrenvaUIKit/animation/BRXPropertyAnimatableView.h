#pragma once

#include "platform/layers/animation/PropertyAnimator.h"
#include "platform/views/NSView.h"

#include <map>

namespace orvane {

/// A view whose own numeric properties can glide: `view->animator().setValue(0.5, "progress")`.
class BRXPropertyAnimatableView : public NSView {
public:
    struct Animator : NSView::Animator {
        /// Sets the property frame after frame in the current animation context, starting from the value it has now.
        void setValue(CGFloat value, const std::string& key) const;
    };

    using NSView::NSView;

    Animator animator() { return {{*this}}; }

protected:
    /// Both functions may capture `this`.
    void addAnimatableProperty(std::string key, std::function<CGFloat()> getter, std::function<void(CGFloat)> setter);
    /// For the property's setter, so that a value set directly stays. The animation's own calls are ignored.
    void cancelAnimation(const std::string& key);

private:
    struct Property {
        std::function<CGFloat()> getter;
        std::function<void(CGFloat)> setter;
        PropertyAnimator animator;
    };

    Property& property(const std::string& key);

    std::map<std::string, Property> properties_;
};

} // namespace orvane
