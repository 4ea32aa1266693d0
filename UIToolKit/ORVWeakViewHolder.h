#pragma once

#include "platform/core/Weak.h"

namespace orvane {

/// An optional part of a layout: made on first demand, and gone from here once nothing else holds it.
template <class T>
class ORVWeakViewHolder final : public Object {
public:
    Ref<T> view() const { return view_.lock(); }
    void setView(Weak<T> view) { view_ = std::move(view); }

    /// The view if it is alive. Otherwise one from `creator`, which is already held here when `setup` gets it.
    Ref<T> create(const std::function<void(T&)>& setup, const std::function<Ref<T>()>& creator) {
        if (auto existing = view())
            return existing;
        Ref<T> created = creator();
        view_ = created;
        setup(*created);
        return created;
    }

private:
    Weak<T> view_;
};

} // namespace orvane
