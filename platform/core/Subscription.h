#pragma once

#include <functional>
#include <utility>

namespace orvane {

/// Keeps a registration going, and ends it when it is destroyed or assigned to. Make it a member of the subscriber.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Subscription& operator=(Subscription other) noexcept {
        std::swap(end_, other.end_);
        return *this;
    }
    ~Subscription() {
        if (end_)
            end_();
    }

    explicit operator bool() const { return end_ != nullptr; }

private:
    std::function<void()> end_;
};

} // namespace orvane
