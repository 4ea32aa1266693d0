/*
 * Runs the browser sign-in sheet against a sample coordinator and a sample URL watcher, so that
 * the exchange stays within the page. A button passes outcomes and a delay to start(), which sets
 * them on the coordinator and presents the sheet. When an address is opened, the replaced opener
 * writes it down and, if the browser is to return, starts a timer that delivers the valid key
 * through the watcher. The end of the sheet drops that timer and writes the result.
 */
#include "Orvane/features/signin/ORVOpenIDLoginSheet.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/samples/host/SampleSignIn.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "platform/core/files/NSWorkspace.h"
#include "platform/core/runloop/NSTimer.h"

namespace orvane::gallery {
namespace {

using Outcome = SampleLoginCoordinator::Outcome;

/// A host whose sign-in service is a sample, and whose browser is only a note on the page.
class SignInHost final : public SampleHost {
public:
    // Hands out the watcher that the page also holds, so a key the page delivers goes to the same
    // object that the sheet's host provides.
    Ref<CustomURLWatching> customURLWatcher() override { return watcher; }
    // Returns the one coordinator instead of making a new one, so that the outcomes set by start()
    // apply to the sheet created after them.
    Ref<LoginCoordinator> makeLoginCoordinator() override { return coordinator; }

    Ref<SampleURLWatcher> watcher = make<SampleURLWatcher>();
    Ref<SampleLoginCoordinator> coordinator = make<SampleLoginCoordinator>();
};

class SignInPage final : public CataloguePage {
public:
    SignInPage()
        : CataloguePage("Browser sign-in", "The sheet that waits while the user signs in in the browser, and the page "
                                           "for the sign-in key. Nothing is opened: the page says what would be.") {}

    // Leaves browserReturns at its default of false, so no timer is started that would bring the
    // key while the picture is taken.
    void prepareForScreenshot() override { start(Outcome::succeed, Outcome::succeed, 0); }

private:
    /// The sample browser comes back to the application this long after it was opened, unless it stays away.
    static constexpr TimeInterval browsingTime = 3;

    void viewDidLoad() override {
        // The subscription is kept in a field because a local one would end with this method,
        // while addresses are opened later.
        opener_ = NSWorkspace::replaceOpener(weakly(this, [this](const URL& url, const NSWorkspace::LateFailure&) {
            browser_->setStringValue("The browser would open " + url.absoluteString());
            // Read when an address is opened, not when the button is pressed; start() has stored
            // the choice by then.
            if (browserReturns_)
                browserReturn_ = NSTimer::scheduled(browsingTime, weakly(this, [this] { returnFromBrowser(); }));
            return true;
        }));
        // Returning is the default here, the opposite of start(), so only the button whose browser
        // stays away has to say so.
        const auto button = [this](std::string title, Outcome address, Outcome completion, TimeInterval delay,
                                   bool browserReturns = true) {
            // The action copies the outcomes and the delay, because it runs after this helper has
            // returned and its parameters are gone.
            return make<BRXTextButton>(BRXTextButton::Settings{
                .title = std::move(title),
                .style = BRXComponentType::Control::Style::secondary,
                .action = weakly(this, [=, this](auto&) { start(address, completion, delay, browserReturns); })});
        };
        // The cast to int makes the note say 3 seconds; to_string on the floating-point value
        // would print 3.000000.
        addSection("Sign in", column({row({button("Sign in", Outcome::succeed, Outcome::succeed, 0),
                                           button("Slow sign-in", Outcome::succeed, Outcome::succeed, 2),
                                           button("Key refused", Outcome::succeed, Outcome::fail, 1),
                                           button("No login page", Outcome::fail, Outcome::fail, 1),
                                           button("Browser stays away", Outcome::succeed, Outcome::succeed, 0, false)},
                                          12),
                                      note("The sample browser comes back to the application " +
                                           std::to_string(static_cast<int>(browsingTime)) +
                                           " seconds after it opens, except when it stays away: then paste the key " +
                                           std::string(SampleLoginCoordinator::validKey) +
                                           " on the key page. Any other key is refused."),
                                      browser_, outcome_},
                                     12));
    }

    /// What the browser hands back once the person has signed in there.
    void returnFromBrowser() {
        browser_->setStringValue("The browser came back to the application");
        // The watcher is given the key as a URL. The result of parsing is dereferenced at once, so
        // validKey has to parse as one.
        host_->watcher->deliver(*URL::fromString(SampleLoginCoordinator::validKey));
    }

    // Sets up the coordinator and clears what the previous run left before the sheet is created,
    // so that the new sheet starts with these values.
    void start(Outcome address, Outcome completion, TimeInterval delay, bool browserReturns = false) {
        host_->coordinator->addressOutcome = address;
        host_->coordinator->completionOutcome = completion;
        host_->coordinator->delay = delay;
        browserReturns_ = browserReturns;
        browserReturn_ = nullptr;
        browser_->setStringValue("The browser has not been opened");
        const auto sheet = ORVOpenIDLoginSheet::create(*host_, BRAPIVekOpenIDFlows::signIn, host_->reporting("signIn"));
        brxPresentAsSheet(*this, sheet, weakly(this, [this](ModalResponse code) {
            // A browser that has yet to come back finds the sign-in over.
            browserReturn_ = nullptr;
            // OK has the value 1, which is why this text can name the number; other codes are
            // printed as they come.
            outcome_->setStringValue(code == NSModalResponse::OK
                                         ? "Signed in: the sheet ended with 1"
                                         : "Cancelled: the sheet ended with " + std::to_string(code));
        }));
    }

    Ref<SignInHost> host_ = make<SignInHost>();
    Subscription opener_;
    bool browserReturns_ = false;
    Ref<NSTimer> browserReturn_;
    Ref<NSTextField> browser_ = note("The browser has not been opened");
    Ref<NSTextField> outcome_ = note("No sheet ended yet");
};

const PageRegistration<SignInPage> registration({.name = "features/signin", .title = "Sign-in"});

} // namespace
} // namespace orvane::gallery
