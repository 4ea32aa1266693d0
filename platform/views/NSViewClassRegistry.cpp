/*
 * Keeps one map from class names to initialisers behind a mutex: registerClass fills it, and
 * makeView looks a name up and runs what it finds.
 */
#include "platform/views/NSViewClassRegistry.h"

#include "platform/core/Diagnostics.h"

#include <map>
#include <mutex>

namespace orvane::NSViewClassRegistry {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, FrameInitializer, std::less<>> initializers;
};

// Made on first use, so that registrations from other libraries' static objects find it whatever the load order.
Registry& registry() {
    static Registry registry;
    return registry;
}

} // namespace

void registerClass(std::string name, FrameInitializer initializer) {
    Registry& classes = registry();
    const std::scoped_lock lock(classes.mutex);
    // The name is copied into the map, because the error message still needs it.
    if (!initializer || !classes.initializers.emplace(name, std::move(initializer)).second)
        fatalError("The view class " + name + " is registered twice or without an initialiser");
}

Ref<NSView> makeView(std::string_view className, const CGRect& frame) {
    FrameInitializer initializer;
    {
        Registry& classes = registry();
        const std::scoped_lock lock(classes.mutex);
        const auto found = classes.initializers.find(className);
        if (found == classes.initializers.end())
            return nullptr;
        // Copied so that it can run after the lock is released: an initialiser that makes another
        // view by name would otherwise lock the same mutex twice.
        initializer = found->second;
    }
    return initializer(frame);
}

} // namespace orvane::NSViewClassRegistry
