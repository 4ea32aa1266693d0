/*
 * Follows a sign-in to its end in three ways: the browser answers, a key is typed instead, or a
 * refusal is followed by Cancel. A button on the page picks the case and opens the sheet, time is
 * moved on by hand, and the page behind then reports how the sheet ended.
 */
#include "examples/gallery/samples/host/SampleSignIn.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXNamedTextField.h"
#include "tests/support/host/HostTest.h"

namespace orvane::gallery {
namespace {

/// The gallery's sign-in page, used as a person would.
class SignInPage : public HostTest {
protected:
    void SetUp() override {
        root_ = show(findPage("features/signin")->make(), {880, 700}).contentView();
        settle();
    }

    NSView& root() { return *root_; }
    /// What the whole window shows: the page, or the sheet in front of it.
    NSView& front() { return *window().attachedSheet()->contentView(); }
    bool isSheetShown() { return window().attachedSheet() != nullptr; }

    // Returns the first text that tells of an ending or of none so far, and an empty string if
    // there is no such text. Unrelated fields of the page are skipped.
    std::string outcome() {
        for (const auto& field : findAll<NSTextField>(root())) {
            std::string text = field->stringValue();
            if (text.starts_with("Signed in") || text.starts_with("Cancelled") || text == "No sheet ended yet")
                return text;
        }
        return {};
    }

private:
    Ref<NSView> root_;
};

TEST_F(SignInPage, TheBrowserComesBackAndTheSheetEndsSignedIn) {
    click(*findNamed<BRXTextButton>(root(), "Sign in"));
    ASSERT_TRUE(isSheetShown());
    EXPECT_TRUE(findNamed(front(), "Awaiting sign in information..."));
    // The page is still searched through root() while the sheet is open, because this note stands
    // behind it.
    EXPECT_TRUE(findNamed(root(), "The browser would open " + std::string(SampleLoginCoordinator::loginPage)));
    advance(5);
    EXPECT_FALSE(isSheetShown());
    EXPECT_EQ(outcome(), "Signed in: the sheet ended with 1");
}

TEST_F(SignInPage, WhenTheBrowserStaysAwayTheKeySignsIn) {
    click(*findNamed<BRXTextButton>(root(), "Browser stays away"));
    // The wait must not end the sheet by itself, as the key is entered there.
    advance(10);
    ASSERT_TRUE(isSheetShown());
    click(*findNamed(front(), "enterKey"));
    // Clicking the field gives it the focus, which type() needs for its keys to arrive.
    click(*findAll<BRXNamedTextField>(front()).front());
    type(SampleLoginCoordinator::validKey);
    click(*findNamed(front(), "signUp"));
    advance(5);
    EXPECT_FALSE(isSheetShown());
    EXPECT_EQ(outcome(), "Signed in: the sheet ended with 1");
}

TEST_F(SignInPage, ARefusedKeyLeavesTheSheetOpenUntilCancel) {
    click(*findNamed<BRXTextButton>(root(), "Key refused"));
    advance(5);
    ASSERT_TRUE(isSheetShown());
    EXPECT_TRUE(findNamed(front(), "A glitch prevented us from signing you in."));
    click(*findNamed(front(), "cancel"));
    settle();
    EXPECT_FALSE(isSheetShown());
    // The number is the sheet's result: 0 here, against 1 after a sign-in.
    EXPECT_EQ(outcome(), "Cancelled: the sheet ended with 0");
}

} // namespace
} // namespace orvane::gallery
