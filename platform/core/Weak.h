#pragma once

#include "platform/core/Ref.h"

#include <functional>

namespace orvane {

/// A reference that does not keep its object alive, and turns null when the object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Weak(U* pointer)
        : pointer_(pointer), link_(pointer ? Lifetime::link(*Ref<T>::objectOf(*pointer)) : nullptr) {}

    template <class U>
    requires std::convertible_to<U*, T*> Weak(U& referent) : Weak(&referent) {}

    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& strong)
        : pointer_(strong.pointer_), link_(strong ? Lifetime::link(*strong.object_) : nullptr) {}

    /// The object, held for as long as the result lives. Any thread.
    Ref<T> lock() const {
        Ref<T> strong;
        if (!link_)
            return strong;
        strong.object_ = Lifetime::retainLinked(*link_);
        if (strong.object_)
            strong.pointer_ = pointer_;
        return strong;
    }

    /// The object without holding it: for comparing and for plain reads, on the thread that releases it.
    T* get() const { return link_ && Lifetime::isAlive(*link_) ? pointer_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<WeakLink> link_;
};

/// Makes a callback that does not keep `owner` alive. It holds the owner while it runs, and once the owner is gone
/// it does nothing and returns a default value. `body` is a member function of the owner or any callable, which may
/// therefore capture `this`:
///
///     button->actionBlock = weakly(this, [this](auto&) { close(); });
///     timer_ = NSTimer::scheduled(1, weakly(this, &Countdown::tick));
template <class Owner, class Body>
auto weakly(Owner* owner, Body body) {
    return [weakOwner = Weak<Owner>(owner), body = std::move(body)](auto&&... arguments) {
        const auto held = weakOwner.lock();
        const auto call = [&] {
            if constexpr (std::is_member_function_pointer_v<Body>)
                return std::invoke(body, *held, std::forward<decltype(arguments)>(arguments)...);
            else
                return body(std::forward<decltype(arguments)>(arguments)...);
        };
        return held ? call() : decltype(call())();
    };
}

/// Calls a stored callback, if there is one. The callback may replace itself or release `sender` while it runs.
template <class Signature, class... Arguments>
void invokeCallback(const Object& sender, std::function<Signature> callback, Arguments&&... arguments) {
    const Ref<const Object> held = sender;
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

} // namespace orvane
