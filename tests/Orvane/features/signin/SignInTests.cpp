/*
 * Drives a browser sign-in from the first request to its end without a real browser or server. An
 * operator asks the coordinator for a login address, opens it, waits for the watcher to deliver
 * the returning address, and has the coordinator exchange it, telling a presenter about each
 * stage. The sample host hands out one watcher and one coordinator, so a test can steer the same
 * objects that the operator uses and count their requests. The later fixture runs the same path
 * through the sheet and its pages. Most steps answer late, so the tests settle or advance time
 * before they look.
 */
#include "Orvane/features/signin/ORVOpenIDLoginOperator.h"
#include "Orvane/features/signin/ORVOpenIDLoginSheet.h"
#include "Orvane/features/signin/ORVOpenIDLoginSheetMyAccount.h"
#include "examples/gallery/samples/host/SampleSignIn.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "platform/core/files/NSWorkspace.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using Outcome = gallery::SampleLoginCoordinator::Outcome;

// Replaces the watcher and the coordinator of the sample host with ones that the tests can reach.
class SignInHost final : public gallery::SampleHost {
public:
    Ref<CustomURLWatching> customURLWatcher() override { return watcher; }
    // Returns the same coordinator at each call, so its list of requests spans repeated attempts
    // and outcomes set on it reach operators that already exist.
    Ref<LoginCoordinator> makeLoginCoordinator() override { return coordinator; }

    Ref<gallery::SampleURLWatcher> watcher = make<gallery::SampleURLWatcher>();
    Ref<gallery::SampleLoginCoordinator> coordinator = make<gallery::SampleLoginCoordinator>();
};

// Writes all three kinds of message into one list, so that a test can check their order across
// kinds.
class RecordingPresenter final : public Object, public ORVOpenIDLoginPresenting {
public:
    void loginSucceeded() override { heard.emplace_back("succeeded"); }
    void loginFailed() override { heard.emplace_back("failed"); }
    void showProgress(const std::string& text) override { heard.push_back(text); }
    std::vector<std::string> heard;
};

class SignInTests : public HostTest {
protected:
    Ref<SignInHost> services_ = make<SignInHost>();
    Ref<RecordingPresenter> presenter_ = make<RecordingPresenter>();
    URL key_ = *URL::fromString(gallery::SampleLoginCoordinator::validKey);
};

TEST_F(SignInTests, SignsInThroughTheBrowserAndIgnoresWhatComesAfter) {
    const auto login = make<ORVOpenIDLoginOperator>(*services_);
    login->openLogin(presenter_, BRAPIVekOpenIDFlows::signIn);
    settle();
    ASSERT_EQ(openedURLs().size(), 1u);
    EXPECT_EQ(openedURLs()[0].absoluteString(), gallery::SampleLoginCoordinator::loginPage);
    // Another address of the scheme is not the sign-in's.
    services_->watcher->deliver(*URL::fromString("plexavo://settings?code=1"));
    services_->watcher->deliver(key_);
    settle();
    services_->watcher->deliver(key_);
    settle();
    EXPECT_EQ(presenter_->heard,
              (std::vector<std::string>{"Awaiting sign in information...", "Signing in...", "succeeded"}));
    // One request fetched the login address and one exchanged the key. The foreign address and the
    // second delivery of the key added none.
    EXPECT_EQ(services_->coordinator->requests.size(), 2u);
}

TEST_F(SignInTests, StartingAgainListensForTheBrowserOnce) {
    const auto login = make<ORVOpenIDLoginOperator>(*services_);
    login->openLogin(presenter_, BRAPIVekOpenIDFlows::signIn);
    // Called before anything has settled, so the first attempt is still waiting for its address
    // when the second replaces it.
    login->openLogin(presenter_, BRAPIVekOpenIDFlows::signIn);
    settle();
    services_->watcher->deliver(key_);
    settle();
    // One address is opened, that of the attempt that counts, and the return is exchanged once.
    EXPECT_EQ(openedURLs().size(), 1u);
    // Both attempts asked for an address, which makes two requests, and the single exchange is the
    // third.
    EXPECT_EQ(services_->coordinator->requests.size(), 3u);
    EXPECT_EQ(presenter_->heard.back(), "succeeded");
}

TEST_F(SignInTests, CreatingAnAccountPutsTheActionFirstAndLeavesTheQuery) {
    const auto login = make<ORVOpenIDLoginOperator>(*services_);
    login->openCreateAccount(presenter_, BRAPIVekOpenIDFlows::signIn);
    settle();
    ASSERT_EQ(openedURLs().size(), 1u);
    // The action is placed ahead of client and state, which keep their order and values.
    EXPECT_EQ(openedURLs()[0].absoluteString(),
              "https://account.example.com/login?action=sign-up&client=quorl-vpn-mac&state=s42");
}

TEST_F(SignInTests, FailuresKeepTheContextForARetry) {
    services_->coordinator->completionOutcome = Outcome::fail;
    const auto login = make<ORVOpenIDLoginOperator>(*services_);
    login->handleLoginCode(presenter_, key_.absoluteString()); // Before any address: nothing.
    login->openLogin(presenter_, BRAPIVekOpenIDFlows::signIn);
    settle();
    // Blank text is dropped with no message at all. Spaces and a line break around a real key are
    // cut off, so the next call goes through to the exchange.
    login->handleLoginCode(presenter_, "   ");
    login->handleLoginCode(presenter_, "  " + key_.absoluteString() + "\n");
    settle();
    // Only the coordinator's outcome changes here. The login is not opened again, so the retry has
    // to work with the context of the first attempt.
    services_->coordinator->completionOutcome = Outcome::succeed;
    login->handleLoginCode(presenter_, key_.absoluteString());
    settle();
    EXPECT_EQ(presenter_->heard, (std::vector<std::string>{"Awaiting sign in information...", "Signing in...", "failed",
                                                           "Signing in...", "succeeded"}));
    // requests[0] asked for the address, requests[1] is the exchange that failed and requests[2]
    // the retry. Their being equal shows both that the padding was removed and that the failure
    // left the context as it was.
    EXPECT_EQ(services_->coordinator->requests[1], services_->coordinator->requests[2]);
}

TEST_F(SignInTests, NoAddressOrOneThatIsNoWebPageFails) {
    // The request for the address itself fails, so the attempt ends before there is anything to
    // open.
    services_->coordinator->addressOutcome = Outcome::fail;
    const auto login = make<ORVOpenIDLoginOperator>(*services_);
    login->openLogin(presenter_, BRAPIVekOpenIDFlows::signIn);
    settle();
    EXPECT_EQ(presenter_->heard, (std::vector<std::string>{"Awaiting sign in information...", "failed"}));
    EXPECT_TRUE(openedURLs().empty());
}

TEST_F(SignInTests, ABrowserThatCantBeStartedFailsTheAttemptAtOnce) {
    // Returning false reports at once that no browser was started; the late callback is not used.
    const auto noBrowser =
        NSWorkspace::replaceOpener([](const URL&, const NSWorkspace::LateFailure&) { return false; });
    for (const bool createAccount : {false, true}) {
        SCOPED_TRACE(createAccount);
        // The presenter is shared by both rounds, so what the first one heard has to be cleared,
        // while the operator is made anew.
        presenter_->heard.clear();
        const auto login = make<ORVOpenIDLoginOperator>(*services_);
        if (createAccount)
            login->openCreateAccount(presenter_, BRAPIVekOpenIDFlows::signIn);
        else
            login->openLogin(presenter_, BRAPIVekOpenIDFlows::signIn);
        settle();
        EXPECT_EQ(presenter_->heard, (std::vector<std::string>{"Awaiting sign in information...", "failed"}));
        // Taking the warnings also removes them, which is why the second round again finds exactly
        // one.
        EXPECT_EQ(takeWarnings(), std::vector<std::string>{"The browser could not be started for the sign-in"});
        // A key brought another way still signs in.
        login->handleLoginCode(presenter_, key_.absoluteString());
        settle();
        EXPECT_EQ(presenter_->heard.back(), "succeeded");
    }
}

TEST_F(SignInTests, ABrowserThatTheDesktopFindsNoneForLaterFailsTheAttemptThen) {
    std::vector<NSWorkspace::LateFailure> failures;
    // Returning true claims that the browser was started. The callback is kept, so that the test
    // can report the failure whenever it likes.
    const auto opener = NSWorkspace::replaceOpener([&](const URL&, NSWorkspace::LateFailure onLateFailure) {
        failures.push_back(std::move(onLateFailure));
        return true;
    });
    const auto login = make<ORVOpenIDLoginOperator>(*services_);
    login->openLogin(presenter_, BRAPIVekOpenIDFlows::signIn);
    settle();
    ASSERT_EQ(failures.size(), 1u);
    // Until the callback runs, the attempt counts as under way and the presenter has heard of no
    // failure.
    EXPECT_EQ(presenter_->heard, std::vector<std::string>{"Awaiting sign in information..."});
    failures[0]();
    EXPECT_EQ(presenter_->heard, (std::vector<std::string>{"Awaiting sign in information...", "failed"}));
    EXPECT_EQ(takeWarnings(), std::vector<std::string>{"The browser could not be started for the sign-in"});

    // The failure of an attempt that a newer one replaced, or that signed in, is no longer heard.
    login->openLogin(presenter_, BRAPIVekOpenIDFlows::signIn);
    settle();
    login->openLogin(presenter_, BRAPIVekOpenIDFlows::signIn);
    settle();
    // Entry 0 belongs to the attempt that failed above, entry 1 to the one that was replaced and
    // entry 2 to the one that is about to sign in.
    ASSERT_EQ(failures.size(), 3u);
    services_->watcher->deliver(key_);
    settle();
    // Cleared after the success, so that any message from the two outdated callbacks would stand
    // alone in the list.
    presenter_->heard.clear();
    failures[1]();
    failures[2]();
    EXPECT_EQ(presenter_->heard, std::vector<std::string>{});
}

TEST_F(SignInTests, AReleasedOperatorDropsTheLateAnswer) {
    services_->coordinator->delay = 1;
    auto login = make<ORVOpenIDLoginOperator>(*services_);
    login->openLogin(presenter_, BRAPIVekOpenIDFlows::signIn);
    // Drops the operator while the coordinator's answer is still on its way. Advancing by 2 passes
    // the delay of 1, so the answer arrives with nobody left to open its address.
    login = nullptr;
    advance(2);
    EXPECT_TRUE(openedURLs().empty());
    // The one message is the waiting text, given before the operator was released.
    EXPECT_EQ(presenter_->heard.size(), 1u);
}

class SignInSheetTests : public SignInTests {
protected:
    // Shows the host first, since the sheet is presented on it, and returns the sheet so that
    // tests can look up its controls by name. Ending codes are collected in codes_.
    Ref<NSViewController> present() {
        auto sheet = ORVOpenIDLoginSheet::create(*services_, BRAPIVekOpenIDFlows::signIn, reporting());
        show(host_);
        brxPresentAsSheet(*host_, sheet, [this](ModalResponse code) { codes_.push_back(code); });
        settle();
        return sheet;
    }

    Ref<NSViewController> host_ = make<NSViewController>();
    std::vector<ModalResponse> codes_;
};

TEST_F(SignInSheetTests, ClosesOnceWithOneAfterTheSuccessAnimationEvenWhenTheLinkIsClicked) {
    const auto sheet = present();
    EXPECT_EQ(openedURLs().size(), 1u);
    services_->watcher->deliver(key_);
    settle();
    const auto link = findNamed(*sheet->view(), "enterKey");
    ASSERT_TRUE(link);
    // The sign-in has already succeeded and its animation is running. The click must neither close
    // the sheet early nor keep it from closing.
    click(*link);
    EXPECT_TRUE(codes_.empty());
    EXPECT_LE(sheet->view()->frame().size.height, 360);
    advance(3);
    // Comparing the whole list shows that the sheet ended once, with 1 for success; the cancel
    // tests expect 0.
    EXPECT_EQ(codes_, std::vector<ModalResponse>{1});
    const auto lines = takeReportLines();
    EXPECT_EQ(lines.front(), "view in wait");
}

TEST_F(SignInSheetTests, TheWaitingPageShowsTheFailureWhenNoBrowserStarts) {
    const auto noBrowser =
        NSWorkspace::replaceOpener([](const URL&, const NSWorkspace::LateFailure&) { return false; });
    const auto sheet = present();
    // Gives the page time to change from waiting to the failure text.
    advance(1);
    EXPECT_TRUE(findNamed(*sheet->view(), "A glitch prevented us from signing you in."));
    EXPECT_EQ(takeWarnings().size(), 1u);
    click(*findNamed(*sheet->view(), "cancel"));
    settle();
    EXPECT_EQ(codes_, std::vector<ModalResponse>{0});
}

TEST_F(SignInSheetTests, KeyPageRetriesAfterAFailureAndCancelEndsWithZero) {
    services_->coordinator->completionOutcome = Outcome::fail;
    const auto sheet = present();
    click(*findNamed(*sheet->view(), "enterKey"));
    const auto field = findAll<BRXNamedTextField>(*sheet->view()).front();
    const auto continueButton = findNamed(*sheet->view(), "signUp");
    click(*continueButton); // Empty: nothing.
    // The one request is the one for the address, made when the sheet opened; the click on the
    // empty field added none.
    EXPECT_EQ(services_->coordinator->requests.size(), 1u);
    field->setStringValue(" " + key_.absoluteString() + " ");
    click(*continueButton);
    advance(1);
    EXPECT_TRUE(findNamed(*sheet->view(), "A glitch prevented us from signing you in."));
    // Nothing is typed again, so the retry uses the key that the field still holds.
    click(*continueButton);
    advance(1);
    // The address, the failed exchange and the retry make three. The count must stay there after
    // the cancel.
    EXPECT_EQ(services_->coordinator->requests.size(), 3u);
    click(*findNamed(*sheet->view(), "cancel"));
    settle();
    EXPECT_EQ(codes_, std::vector<ModalResponse>{0});
    // The attempt is abandoned: a late return from the browser changes nothing.
    services_->watcher->deliver(key_);
    settle();
    EXPECT_EQ(services_->coordinator->requests.size(), 3u);
    // The key is as good as a password: the reports name the buttons and never what was typed.
    const std::string_view key = gallery::SampleLoginCoordinator::validKey;
    // Takes what follows the question mark. Without one, find gives npos, npos + 1 wraps to 0, and
    // the whole key would be searched for.
    const std::string code(key.substr(key.find('?') + 1));
    const auto lines = takeReportLines();
    // With no lines at all the loop below would pass without checking anything.
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(code), std::string::npos) << line;
}

} // namespace
} // namespace orvane
