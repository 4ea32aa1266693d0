/*
 * Simulates closing applications one per timer tick. Each call to terminate gets its own Work,
 * which moves applications out of `remaining` until none are left or the caller disposes of the
 * termination. Either way finish() fulfills the promise with those still running; a refusal is
 * reported in that list, not as a rejection.
 */
#include "examples/gallery/samples/host/SampleTerminator.h"

#include "examples/gallery/samples/host/SampleOutsideText.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/graphics/CGContext.h"

namespace orvane::gallery {

SampleApp::SampleApp(std::optional<std::string> bundleName, std::optional<std::string> localizedName,
                     std::optional<NSColor> tint)
    : bundleName_(std::move(bundleName)), localizedName_(std::move(localizedName)) {
    // Settled here and captured by value, so the icon keeps this colour.
    const NSColor color = tint.value_or(brx::accent());
    icon_ = make<NSImage>(CGSize{24, 24}, [color](CGContext& context, const CGRect& rect) {
        context.fill(CGPath::roundedRect(rect.insetBy(2, 2), 5), color);
    });
}

AppsToTerminate SampleTerminator::believableApps() {
    const auto app = [](const char* bundle, std::optional<std::string> name, NSColor tint) -> Ref<AppToTerminate> {
        // A missing name stays missing and skips fromOutside, as with Messenger, which has only
        // its bundle name.
        return make<SampleApp>(bundle, name ? std::optional(fromOutside(std::move(*name))) : std::nullopt, tint);
    };
    return {
        app("Browser", "Web Browser", NSColor(0.20, 0.48, 0.96)),
        app("Mail", "Mail", NSColor(0.19, 0.69, 0.78)),
        app("TextEdit", "Text Editor", NSColor(0.97, 0.58, 0.16)),
        app("Photos", "Photo Library", NSColor(0.93, 0.30, 0.55)),
        app("Messenger", std::nullopt, NSColor(0.26, 0.72, 0.35)),
        app("Music", "Music Player", NSColor(0.90, 0.26, 0.24)),
    };
}

/// One call's applications still to close, and the timer that closes the next.
struct SampleTerminator::Work final : Object {
    AppsToTerminate remaining, refused;
    Ref<Promise<AppsToTerminate>> promise = make<Promise<AppsToTerminate>>();
    Ref<NSTimer> timer;

    void finish() {
        // A null timer also marks the work as finished, which the Disposable checks below.
        timer = nullptr;
        // Refused applications come first, then the untouched ones. If B refused and the work is
        // stopped before C, the result is B, C.
        AppsToTerminate stillRunning = refused;
        stillRunning.insert(stillRunning.end(), remaining.begin(), remaining.end());
        promise->fulfill(std::move(stillRunning));
    }
};

AppTerminating::Termination SampleTerminator::terminate(const AppsToTerminate& apps) {
    calls.push_back(apps);
    const auto work = make<Work>();
    work->remaining = apps;
    const bool fails = outcome == SampleOutcome::fail;
    const TimeInterval step = outcome == SampleOutcome::beSlow ? slowDelay : delay;
    // Work owns the timer, so the timer holds it only weakly to avoid a cycle. The Disposable
    // below has the strong reference. At the slow pace, the six believable applications take 18
    // seconds.
    work->timer = NSTimer::scheduledRepeating(step, [work = Weak<Work>(work), fails] {
        const auto held = work.lock();
        if (!held || held->remaining.empty())
            return;
        const Ref<AppToTerminate> next = held->remaining.front();
        held->remaining.erase(held->remaining.begin());
        // An application of another type never refuses here.
        const auto sample = next.as<SampleApp>();
        if (fails && sample && sample->refusesToClose)
            held->refused.push_back(next);
        if (held->remaining.empty())
            held->finish();
    });
    return {work->promise, Disposable([self = Weak<SampleTerminator>(this), work = Ref<Work>(work)] {
                // Disposing after the end does nothing: it isn't counted as a cancellation, and
                // the promise isn't fulfilled twice.
                if (!work->timer)
                    return;
                if (const auto terminator = self.lock())
                    ++terminator->cancellations;
                work->finish();
            })};
}

} // namespace orvane::gallery
