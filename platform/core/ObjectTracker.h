#pragma once

#include <string>
#include <vector>

namespace orvane {

class Object;

/// Finds leaks: while a tracker exists it knows which of the objects made since are still alive. One at a time.
class ObjectTracker {
public:
    ObjectTracker();
    ~ObjectTracker();
    ObjectTracker(const ObjectTracker&) = delete;
    ObjectTracker& operator=(const ObjectTracker&) = delete;

    /// Their class names, sorted.
    std::vector<std::string> survivors() const;

private:
    friend class Object;
    friend struct Lifetime;

    static void note(const Object& object);
    static void forget(const Object& object);
};

} // namespace orvane
