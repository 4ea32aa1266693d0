#pragma once

#include "platform/core/Ref.h"
#include "platform/core/runloop/Clock.h"

#include <functional>
#include <string>

namespace orvane {

/// Runs work in the order given, one piece at a time, and never inside the call that hands it over. Any thread.
class DispatchQueue : public Object {
public:
    using Work = std::function<void()>;

    enum class QoS { standard, background };

    /// The queue of the main thread.
    static DispatchQueue& main();
    /// A queue with a thread of its own. Work that was handed over still runs after the queue is released.
    static Ref<DispatchQueue> makeSerial(std::string label, QoS qos = QoS::standard);
    /// Blocks until no serial queue has work. For the manual clock.
    static void waitForSerialQueues();

    virtual void async(Work work) = 0;
    void asyncAfter(TimeInterval delay, Work work);

    /// Whether the caller is running on this queue's thread.
    virtual bool isCurrent() const = 0;
    const std::string& label() const { return label_; }

protected:
    explicit DispatchQueue(std::string label);

private:
    std::string label_;
};

} // namespace orvane
