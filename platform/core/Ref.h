#pragma once

#include "platform/core/Diagnostics.h"
#include "platform/core/Object.h"

#include <concepts>
#include <utility>

namespace orvane {

/// An owning reference, possibly null.
///
/// `T` is a class derived from `Object`, or a protocol that such a class implements. It may be incomplete wherever a
/// reference is only copied, moved or dropped.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer) : Ref(pointer, pointer ? objectOf(*pointer) : nullptr) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& referent) : Ref(&referent, objectOf(referent)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.pointer_, other.object_) {}

    Ref(const Ref& other) : Ref(other.pointer_, other.object_) {}
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}

    ~Ref() {
        if (object_)
            Lifetime::release(*object_);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    /// The same object as a `U`, or null when it is none.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(pointer_);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return object_ == other.object_;
    }
    bool operator==(const T* other) const { return pointer_ == other; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    Ref(T* pointer, const Object* object) : pointer_(pointer), object_(object) {
        if (object_)
            Lifetime::retain(*object_);
    }

    template <class U>
    static const Object* objectOf(U& referent) {
        if constexpr (std::is_base_of_v<Object, U>)
            return &referent;
        else if (const auto* object = dynamic_cast<const Object*>(&referent))
            return object;
        else
            fatalError("Only an Object can be referred to");
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Creates an object and runs its `didConstruct`.
template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> made = new T(std::forward<Arguments>(arguments)...);
    Lifetime::release(*made); // The count that kept it alive through its constructor.
    Lifetime::finishConstruction(*made);
    return made;
}

/// Creates an object that lasts as long as the process, for a `shared()` accessor to keep in a static.
template <class T, class... Arguments>
T& makePermanent(Arguments&&... arguments) {
    const Ref<T> made = make<T>(std::forward<Arguments>(arguments)...);
    Lifetime::makePermanent(*made);
    return *made;
}

} // namespace orvane
