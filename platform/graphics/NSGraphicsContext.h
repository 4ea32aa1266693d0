#pragma once

namespace orvane {

class CGContext;

/// Makes a context the current one of this thread for a scope, for drawing routines that are handed none.
class NSGraphicsContext {
public:
    explicit NSGraphicsContext(CGContext& context);
    ~NSGraphicsContext();
    NSGraphicsContext(const NSGraphicsContext&) = delete;
    NSGraphicsContext& operator=(const NSGraphicsContext&) = delete;

    /// Null while nothing is being drawn.
    static CGContext* currentContext();

private:
    CGContext* previous_;
};

} // namespace orvane
