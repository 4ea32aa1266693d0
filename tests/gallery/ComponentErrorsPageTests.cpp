/*
 * Drives the component errors page through its drop-downs and buttons, and reads the result back
 * from the texts on the page. A chosen state changes two places that the tests compare: the list
 * of detail cards, which can hold several, and the alerts, which show one card for all. Clicking a
 * card's button leaves two lines of text, one on what would have opened and one on what was
 * reported. The state carries over from step to step within a test, so the order of the choices
 * matters.
 */
#include "Orvane/dashboard/cards/ORVKqMessagesCardView.h"
#include "Orvane/dashboard/cards/ORVWarningCardView.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/pickers/BRXDropdownMenu.h"
#include "tests/support/host/HostTest.h"

namespace orvane::gallery {
namespace {

/// The gallery's sample product with its components' cards, as a person uses it.
class ComponentErrorsPage : public HostTest {
protected:
    void SetUp() override {
        // Tall enough for every card.
        root_ = show(findPage("features/component-errors")->make(), {880, 2100}).contentView();
        settle();
    }

    NSView& root() { return *root_; }

    /// Chooses the state of a component from its drop-down, by the keyboard.
    void choose(std::string_view component, std::string_view state) {
        // The click has to come first, so that the typed text and Return go to this component's
        // menu.
        click(*findNamed<BRXDropdownMenu>(root(), component));
        type(state);
        press(NSEvent::Key::return_);
    }

    /// The titles of the detail cards of the components, without those of the catalogue below them.
    std::vector<std::string> detailTitles() {
        // The search also finds the catalogue's nine cards, which come last. Cutting nine off
        // leaves the components' own: 12 cards found give 3 titles. At least nine must be found,
        // as the size is unsigned, and the number has to follow the catalogue.
        std::vector<std::string> titles;
        for (const auto& card : findAll<ORVWarningCardView>(root()))
            titles.push_back(card->title()->stringValue());
        titles.resize(titles.size() - 9);
        return titles;
    }

    /// The title of the one card among the alerts, or nothing.
    std::string alertTitle() {
        const auto cards = findAll<ORVKqMessagesCardView>(root());
        if (cards.empty())
            return {};
        // The first text field inside the card is taken for its title.
        return findAll<NSTextField>(*cards.front()).front()->stringValue();
    }

    // Two wordings count as an outcome: a sentence from "The " to " came up.", and one that goes
    // on to name the address it would open. Without either the result is empty.
    std::string outcome() {
        for (const auto& field : findAll<NSTextField>(root())) {
            if (field->stringValue().starts_with("The ") && field->stringValue().ends_with(" came up."))
                return field->stringValue();
            if (field->stringValue().find(" came up. It would open ") != std::string::npos)
                return field->stringValue();
        }
        return {};
    }

    // "Nothing reported" is an answer too, so an empty result means that the line itself wasn't
    // found.
    std::string reported() {
        for (const auto& field : findAll<NSTextField>(root())) {
            if (field->stringValue().starts_with("Reported ") || field->stringValue() == "Nothing reported")
                return field->stringValue();
        }
        return {};
    }

private:
    NSView* root_ = nullptr;
};

TEST_F(ComponentErrorsPage, EachComponentInTroubleHasACardAndAllShareOneAmongTheAlerts) {
    EXPECT_EQ(detailTitles(), (std::vector<std::string>{"Missing Full Disk Access", "Certificates are missing",
                                                        "Something went wrong"}));
    EXPECT_EQ(alertTitle(), "Missing Full Disk Access");

    // The kernel extensions come first in the order of set-up, whichever component lacks them.
    choose("Firewall", "Needs k");
    // The new card joins the details at the end, yet takes over the alert: the two places follow
    // different orders.
    EXPECT_EQ(detailTitles(), (std::vector<std::string>{"Missing Full Disk Access", "Certificates are missing",
                                                        "Something went wrong", "Kernel Extensions not allowed"}));
    EXPECT_EQ(alertTitle(), "Kernel Extensions not allowed");

    for (const auto component : {"File Shield", "Web Shield", "Firewall"})
        choose(component, "Run");
    // The one card left belongs to the Email Shield, which the loop didn't touch; switching it off
    // below clears the last one.
    EXPECT_EQ(detailTitles(), std::vector<std::string>{"Something went wrong"});
    EXPECT_EQ(alertTitle(), "Something went wrong");
    choose("Email Shield", "Switched");
    EXPECT_TRUE(detailTitles().empty());
    EXPECT_EQ(alertTitle(), "");
    EXPECT_NE(findNamed(root(), "Every component runs, is off or isn't there: no status to show."), nullptr);
}

TEST_F(ComponentErrorsPage, TheButtonsOpenTheWizardOrTheTroubleshootingMessageAndNothingReal) {
    EXPECT_EQ(reported(), "Nothing reported");
    const auto cards = findAll<ORVWarningCardView>(root());
    click(*cards.at(0)->button());
    EXPECT_EQ(outcome(), "The wizard for full disk access came up. It would open settings://privacy/full-disk-access.");
    EXPECT_EQ(reported(), "Reported btn.detail.fdaError on the route dashboard");

    // The cards stand in the order of the detail titles, so 0 is the full disk access card and 2
    // is "Something went wrong".
    ASSERT_EQ(cards.at(2)->button()->title(), "Send a report");
    click(*cards.at(2)->button());
    EXPECT_EQ(outcome(), "The troubleshooting message 334 (troubleshoot, p_scr 227) came up.");
    EXPECT_EQ(reported(), "Reported btn.detail.driverOrSextError on the route dashboard");

    // The card among the alerts, from the keyboard.
    const auto alert = findAll<ORVKqMessagesCardView>(root()).at(0);
    // The button gets the focus directly, so that Space alone has to press it. The report then
    // names the alerts and not the details, though the error is the same as the first card's.
    window().makeFirstResponder(alert->button().get());
    press(NSEvent::Key::space);
    EXPECT_EQ(reported(), "Reported btn.alerts.fdaError on the route dashboard");
    window().makeFirstResponder(nullptr);
    // The settings address was only written on the page; nothing was asked to open it.
    EXPECT_TRUE(openedURLs().empty());
}

} // namespace
} // namespace orvane::gallery
