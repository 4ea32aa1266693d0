/*
 * Keeps a chain of nested settings on the stack, with `innermost` pointing at the one in force. A
 * completion is tied to a shared token: whoever copies the settings holds the token, and the last
 * one to let go posts the completion to the main queue.
 */
#include "platform/layers/animation/NSAnimationContext.h"

#include "platform/core/runloop/DispatchQueue.h"

namespace orvane {
namespace {

const NSAnimationContext* innermost = nullptr;

/// Hands a completion to the main queue when its last holder lets go, and keeps the enclosing group waiting.
class PendingCompletion {
public:
    PendingCompletion(NSAnimationContext::Completion completion, NSAnimationContext::CompletionToken enclosing)
        : completion_(std::move(completion)), enclosing_(std::move(enclosing)) {}
    // The enclosing token is released only after this body, so an inner completion is queued
    // before the outer one that waited for it.
    ~PendingCompletion() { DispatchQueue::main().async(std::move(completion_)); }

private:
    NSAnimationContext::Completion completion_;
    NSAnimationContext::CompletionToken enclosing_;
};

} // namespace

const NSAnimationContext& NSAnimationContext::current() {
    static const NSAnimationContext outsideAnyGroup;
    return innermost ? *innermost : outsideAnyGroup;
}

void NSAnimationContext::runAnimationGroup(const std::function<void(NSAnimationContext&)>& changes,
                                           Completion completionHandler) {
    NSAnimationContext context = current();
    if (completionHandler)
        context.completionToken_ =
            std::make_shared<PendingCompletion>(std::move(completionHandler), context.completionToken_);

    // A destructor puts the outer settings back even if `changes` throws, before `context` is
    // gone.
    struct Scope {
        const NSAnimationContext* enclosing;
        ~Scope() { innermost = enclosing; }
    } const scope{std::exchange(innermost, &context)};
    changes(context);
}

void CATransaction::withoutActions(const std::function<void()>& changes) {
    NSAnimationContext::runAnimationGroup([&](NSAnimationContext& context) {
        context.disablesActions = true;
        context.allowsImplicitAnimation = false;
        changes();
    });
}

} // namespace orvane
