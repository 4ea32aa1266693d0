#pragma once

#include "platform/views/NSView.h"

#include <functional>
#include <string_view>

namespace orvane {

/// View classes that a host creates by name, since C++ has no lookup of a class by its name. A library registers
/// its classes as it loads, each with the initialiser that builds it completely from a frame. Any thread.
namespace NSViewClassRegistry {

using FrameInitializer = std::function<Ref<NSView>(const CGRect& frame)>;

/// A name that is taken already is a programming error.
void registerClass(std::string name, FrameInitializer initializer);
/// A new view of the class of that name, or null when no class has it.
Ref<NSView> makeView(std::string_view className, const CGRect& frame = {});

} // namespace NSViewClassRegistry

/// Registers `View` while the program or library loads: `const NSViewClassRegistration<MyView> registration("MyView");`
template <std::derived_from<NSView> View>
struct NSViewClassRegistration {
    explicit NSViewClassRegistration(const std::string& className) {
        NSViewClassRegistry::registerClass(className,
                                           [](const CGRect& frame) -> Ref<NSView> { return make<View>(frame); });
    }
};

} // namespace orvane
