#pragma once

#include "platform/views/events/NSEvent.h"

#include <QKeyEvent>

#include <memory>

namespace orvane {

NSEvent::ModifierFlags modifierFlagsOf(Qt::KeyboardModifiers held);
/// The result refers to `key`.
NSEvent eventFor(QKeyEvent& key);
/// The desktop's own event if there was one, or else one that does the same.
std::unique_ptr<QKeyEvent> qtEventFor(const NSEvent& event);

} // namespace orvane
