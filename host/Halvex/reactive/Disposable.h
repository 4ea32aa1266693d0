#pragma once

#include <functional>
#include <utility>

namespace orvane {

/// Ends a registration or a running task: when told to, when it is assigned to, or at the latest when it is destroyed.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> end) : end_(std::move(end)) {}
    Disposable(Disposable&& other) noexcept;
    Disposable& operator=(Disposable other) noexcept;
    ~Disposable();

    /// Does nothing the second time. Any thread, and also from inside the handler that it ends.
    void dispose();

private:
    std::function<void()> end_;
};

} // namespace orvane
