#pragma once

#include "platform/views/layout/NSLayoutConstraint.h"

#include <unordered_map>
#include <unordered_set>

namespace orvane {

/// Named sets of constraints that are switched on and off as a whole, so that a view can move between prepared
/// layouts. It knows only what it did itself, and changes nothing when it forgets a set or goes away.
template <class Key>
class RVOConstraintManager final : public Object {
public:
    /// Replaces the key's list. The former constraints and the key's state stay as they are, so deactivate first.
    void set(const Key& key, bool activate, const NSLayoutConstraints& constraints) {
        constraintMap_[key] = constraints;
        if (activate)
            setActive(key, true);
    }

    /// Returns whether anything changed.
    bool setActive(const Key& key, bool active) {
        const auto list = constraints(key);
        if (activationMap_.contains(key) == active || !list)
            return false;
        if (!active) {
            NSLayoutConstraint::deactivate(*list);
            activationMap_.erase(key);
            return true;
        }
        for (const auto& constraint : *list) {
            constraint->animator().setConstant(constraint->constant()); // Ends any animation where it stands.
            constraint->setActive(true);
        }
        activationMap_.insert(key);
        return true;
    }

    /// With `exclusive`, every active set is switched off first, this one included.
    bool activate(const Key& key, bool exclusive) {
        if (exclusive) {
            for (const Key& active : std::unordered_set(activationMap_))
                setActive(active, false);
        }
        return setActive(key, true);
    }

    std::optional<NSLayoutConstraints> constraints(const Key& forKey) const {
        const auto found = constraintMap_.find(forKey);
        return found == constraintMap_.end() ? std::nullopt : std::optional(found->second);
    }

    void remove(const Key& key) {
        activationMap_.erase(key);
        constraintMap_.erase(key);
    }

    void removeAll(bool deactivate) {
        if (deactivate) {
            for (const auto& [key, list] : constraintMap_)
                NSLayoutConstraint::deactivate(list);
        }
        constraintMap_.clear();
        activationMap_.clear();
    }

private:
    std::unordered_set<Key> activationMap_;
    std::unordered_map<Key, NSLayoutConstraints> constraintMap_;
};

} // namespace orvane
