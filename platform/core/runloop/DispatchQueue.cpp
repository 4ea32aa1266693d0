#include "platform/core/runloop/DispatchQueue.h"

#include "platform/core/runloop/RunLoop.h"

#include <pthread.h>

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>

namespace orvane {
namespace {

class MainQueue final : public DispatchQueue {
public:
    MainQueue() : DispatchQueue("main") {}

    void async(Work work) override { RunLoop::main().post(std::move(work)); }
    bool isCurrent() const override { return isMainThread(); }
};

/// What all serial queues share.
struct Workers {
    std::mutex mutex;
    std::condition_variable becameIdle;
    int busyCount = 0;
};

Workers& workers() {
    static auto& shared = *new Workers; // Never destroyed: a worker may still be leaving at exit.
    return shared;
}

thread_local const DispatchQueue* currentQueue = nullptr;

/// Runs `body` on a new thread that nothing waits for. The thread is detached from its start rather than once it runs:
/// the leak checker of the sanitizer builds doesn't see a later detach, and keeps the record of each such thread that
/// has ended as one still to be joined, under the thread's id. Once the kernel hands that id to a newer thread, the
/// checker takes the newer thread for the old one and doesn't look through its stack and thread-local memory, so that
/// what only it holds is reported as leaked.
void startDetachedThread(std::function<void()> body) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    pthread_t thread{};
    const int failure = pthread_create(
        &thread, &attributes,
        [](void* argument) -> void* {
            std::unique_ptr<std::function<void()>>(static_cast<std::function<void()>*>(argument))->operator()();
            return nullptr;
        },
        owned.get());
    pthread_attr_destroy(&attributes);
    if (failure)
        throw std::system_error(failure, std::generic_category(), "pthread_create");
    static_cast<void>(owned.release()); // The thread's own now.
}

/// Has a thread only while it has work.
class SerialQueue final : public DispatchQueue {
public:
    SerialQueue(std::string label, QoS qos) : DispatchQueue(std::move(label)), qos_(qos) {
        [[maybe_unused]] static const int finishBeforeExit = std::atexit([] { waitForSerialQueues(); });
    }

    void async(Work work) override {
        const std::lock_guard lock(workers().mutex);
        waiting_.push_back(std::move(work));
        if (std::exchange(isRunning_, true))
            return;
        ++workers().busyCount;
        startDetachedThread([queue = Ref(this)]() mutable {
            std::exchange(queue, nullptr)->runUntilEmpty();
            const std::lock_guard lock(workers().mutex);
            --workers().busyCount;
            workers().becameIdle.notify_all();
        });
    }

    bool isCurrent() const override { return currentQueue == this; }

private:
    void runUntilEmpty() {
        currentQueue = this;
        constexpr std::size_t longestThreadName = 15;
        pthread_setname_np(pthread_self(), label().substr(0, longestThreadName).c_str());
        if (qos_ == QoS::background) {
            const sched_param parameters{};
            pthread_setschedparam(pthread_self(), SCHED_BATCH, &parameters);
        }
        std::unique_lock lock(workers().mutex);
        while (!waiting_.empty()) {
            Work work = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            std::exchange(work, nullptr)();
            lock.lock();
        }
        isRunning_ = false;
    }

    QoS qos_;
    std::deque<Work> waiting_;
    bool isRunning_ = false;
};

} // namespace

DispatchQueue::DispatchQueue(std::string label) : label_(std::move(label)) {}

DispatchQueue& DispatchQueue::main() {
    static auto& queue = makePermanent<MainQueue>();
    return queue;
}

Ref<DispatchQueue> DispatchQueue::makeSerial(std::string label, QoS qos) {
    return make<SerialQueue>(std::move(label), qos);
}

void DispatchQueue::waitForSerialQueues() {
    std::unique_lock lock(workers().mutex);
    workers().becameIdle.wait(lock, [] { return workers().busyCount == 0; });
}

void DispatchQueue::asyncAfter(TimeInterval delay, Work work) {
    RunLoop::main().schedule(Clock::uptime() + delay,
                             [queue = Ref(this), work = std::move(work)] { queue->async(work); });
}

} // namespace orvane
