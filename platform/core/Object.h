#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <typeinfo>

namespace orvane {

/// The base of every class whose instances are shared. Create them with `make<T>()` and hold them in `Ref` or `Weak`.
///
/// Counting is safe from any thread. An object may hand out references to itself while it is being constructed.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The name of the most derived class, without its namespaces.
    std::string className() const;

protected:
    Object();
    virtual ~Object();

    /// Runs right after the most derived constructor, so calls made here reach subclasses. Call the base first.
    virtual void didConstruct() {}
    /// Runs while the object is still whole, after weak references to it have turned null. Call the base last.
    virtual void willDestroy() {}

private:
    friend struct Lifetime;

    mutable std::atomic<int> count_{1};
    mutable std::shared_ptr<struct WeakLink> link_;
};

/// The name of a type as it is written in code, without its namespaces.
std::string unqualifiedName(const std::type_info& type);

/// The counting behind `Ref`, `Weak` and `make`. Nothing else needs it.
struct Lifetime {
    static void retain(const Object& object) { object.count_.fetch_add(1, std::memory_order_relaxed); }
    static void release(const Object& object) {
        if (object.count_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the last owner ends it, const or not
            destroy(const_cast<Object&>(object));
    }
    static void finishConstruction(Object& object) { object.didConstruct(); }
    static void makePermanent(const Object& object);

    static std::shared_ptr<WeakLink> link(const Object& object);
    static bool isAlive(const WeakLink& link);
    /// The linked object with one more reference, or null once it is on its way out.
    static const Object* retainLinked(WeakLink& link);

private:
    static void destroy(Object& object);
};

} // namespace orvane
