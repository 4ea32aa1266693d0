/*
 * Implements the end of shared objects, the weak links to them and their names. The last release
 * leads to destroy, which cuts the weak link, lets the object clean up while whole, and then
 * deletes it. Links are made, followed and cut under one mutex, so a weak reference never reaches
 * a deleted object.
 */
#include "platform/core/Object.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/ObjectTracker.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace orvane {

// Outlives its object for as long as a weak reference holds it; the pointer turns null when
// destruction begins.
struct WeakLink {
    std::atomic<const Object*> object;
};

namespace {

/// The count of an object being destroyed: far from zero, so that passing references don't destroy it again.
constexpr int dyingCount = -(1 << 30);

/// Orders the making and following of weak links against the end of their objects.
std::mutex linkMutex;

} // namespace

Object::Object() {
    ObjectTracker::note(*this);
}

Object::~Object() {
    ObjectTracker::forget(*this);
}

std::string Object::className() const {
    return unqualifiedName(typeid(*this));
}

std::string unqualifiedName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' leaves template arguments alone: a::Box<b::T> becomes
    // Box<b::T>.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Lifetime::makePermanent(const Object& object) {
    static auto& permanent = *new std::vector<const Object*>;
    // This reference is never released, so the count can't reach zero.
    retain(object);
    ObjectTracker::forget(object);
    const std::lock_guard lock(linkMutex);
    permanent.push_back(&object);
}

std::shared_ptr<WeakLink> Lifetime::link(const Object& object) {
    const std::lock_guard lock(linkMutex);
    if (!object.link_ && object.count_ > 0)
        object.link_ = std::make_shared<WeakLink>(&object);
    return object.link_;
}

bool Lifetime::isAlive(const WeakLink& link) {
    return link.object != nullptr;
}

const Object* Lifetime::retainLinked(WeakLink& link) {
    const std::lock_guard lock(linkMutex);
    const Object* object = link.object;
    for (int count = object ? object->count_.load() : 0; count > 0;) {
        // Adds a reference only to a positive count. A failed exchange reloads count, so if
        // another thread has just released the last reference, the loop ends at 0 and the result
        // is null.
        if (object->count_.compare_exchange_weak(count, count + 1))
            return object;
    }
    return nullptr;
}

void Lifetime::destroy(Object& object) {
    object.count_ = dyingCount;
    if (object.link_) {
        const std::lock_guard lock(linkMutex);
        object.link_->object = nullptr;
    }
    object.willDestroy();
    // Checked before the delete, while className can still see the most derived type.
    if (object.count_ != dyingCount)
        fatalError("A reference to a " + object.className() + " was kept while it was being destroyed");
    delete &object;
}

} // namespace orvane
