/*
 * Keeps a set of living objects that Object's constructor and destructor update while a tracker
 * exists. Without one, the flag spares them the lock.
 */
#include "platform/core/ObjectTracker.h"

#include "platform/core/Object.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace orvane {
namespace {

std::atomic<bool> isTracking;
std::mutex mutex;
std::unordered_set<const Object*> living;

} // namespace

ObjectTracker::ObjectTracker() {
    isTracking = true;
}

ObjectTracker::~ObjectTracker() {
    isTracking = false;
    const std::lock_guard lock(mutex);
    living.clear();
}

std::vector<std::string> ObjectTracker::survivors() const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> names;
    names.reserve(living.size());
    for (const Object* object : living)
        names.push_back(object->className());
    // The set has no useful order, so sorting makes results comparable. Two survivors of one class
    // give its name twice.
    std::ranges::sort(names);
    return names;
}

void ObjectTracker::note(const Object& object) {
    if (isTracking) {
        const std::lock_guard lock(mutex);
        living.insert(&object);
    }
}

void ObjectTracker::forget(const Object& object) {
    if (isTracking) {
        const std::lock_guard lock(mutex);
        // Objects made before the tracker aren't in the set, and erasing them does nothing.
        living.erase(&object);
    }
}

} // namespace orvane
