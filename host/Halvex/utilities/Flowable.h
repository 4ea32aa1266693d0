#pragma once

namespace orvane {

/// Marks an object that a host may configure in a chain of calls where it creates it. It asks for nothing.
class Flowable {
protected:
    ~Flowable() = default;
};

} // namespace orvane
