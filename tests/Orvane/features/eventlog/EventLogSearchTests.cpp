/*
 * Checks how events answer a search and what an event offers when it defines little, by calling
 * the events directly and showing no outline. A search looks at the category and the description
 * first and then asks the details, which may be events with details of their own. CountingDetail
 * records how far that went, and BareEvent lets a test change the texts between two searches.
 */
#include "examples/gallery/samples/host/SampleEvent.h"
#include "host/Halvex/eventlog/EventLogTextDetailItem.h"
#include "platform/core/text/Locale.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using gallery::SampleEvent;

/// A detail that counts how often it is asked.
class CountingDetail final : public Object, public SearchableTableItem {
public:
    explicit CountingDetail(bool answer) : answer(answer) {}
    bool matches(const std::string&) const override {
        // The search asks through a const method, which is why the counter is mutable.
        ++asked;
        return answer;
    }

    const bool answer;
    mutable int asked = 0;
};

/// Only what an event must have, and its menu. Its texts may change, as a host's may.
class BareEvent final : public Object, public EventLogItemProtocol {
public:
    Ref<NSImage> icon() const override { return nullptr; }
    const EventLogCategory& category() const override { return shownCategory; }
    const std::string& description() const override { return shownDescription; }
    Date timestamp() const override { return {}; }
    Ref<ORVContextMenu> createContextMenu(const Reporting&) override { return nullptr; }

    // Public and not const, so that a test can change what the event says after it has been
    // searched once.
    EventLogCategory shownCategory{"Updates", ProductFeatureIdentifiers::antivirus};
    std::string shownDescription;
};

Ref<SampleEvent> event(std::string description, std::vector<Ref<SearchableTableItem>> details = {},
                       std::string category = "Network Firewall") {
    return make<SampleEvent>(
        SampleEvent::Contents{.category = {std::move(category), ProductFeatureIdentifiers::firewall},
                              .description = std::move(description),
                              .details = std::move(details)});
}

using EventLogSearch = HostTest;

TEST_F(EventLogSearch, FindsTheCategoryAndTheDescriptionAsTheyReadIgnoringCaseAndAccents) {
    const auto blocked = event("[h]Résumé.pdf[/h] was [blocked] before it opened");
    // The words are sought as one run of characters, not one by one: "network f" matches and
    // "networkf" doesn't, and two spaces fail where a single one is found. The empty text matches
    // any event, even one with no texts at all, as the check after the loop shows.
    const struct {
        const char* text;
        bool matches;
    } cases[] = {
        {"", true},
        {"firewall", true},
        {"FIREWALL", true},
        {"network f", true},
        {"networkf", false},
        {"RESUME.PDF WAS", true},
        {"résumé", true},
        // The highlight tags don't show, so they can't be found; other brackets show as they are.
        {"[h]", false},
        {"h]Résumé", false},
        {"pdf was", true},
        {"[blocked]", true},
        {"  ", false},
        {" ", true},
        {"quarantine", false},
    };
    for (const auto& [text, matches] : cases)
        EXPECT_EQ(blocked->matches(text), matches) << '"' << text << '"';
    EXPECT_TRUE(event("", {}, "")->matches(""));
}

TEST_F(EventLogSearch, FollowsTheLanguageOfTheUser) {
    // With the usual rules KISITLI becomes lowercase with dotted letters and would miss the
    // dotless ones in the text, so both matches depend on this locale.
    const auto locale = Locale::replaceCurrent({"tr_TR"});
    // In Turkish, the capital of a dotless i is a plain I, and the dotted one has its dot.
    EXPECT_TRUE(event("Kısıtlı ağ")->matches("KISITLI"));
    EXPECT_TRUE(event("İzin verildi")->matches("izin"));
}

TEST_F(EventLogSearch, AsksTheDetailsInOrderUntilOneMatchesAtAnyDepth) {
    const auto no = make<CountingDetail>(false), yes = make<CountingDetail>(true), unasked = make<CountingDetail>(true);
    // Neither the category nor the description has this text, so the answer comes from the
    // details: the first says no, the second yes, and the third must not be asked.
    EXPECT_TRUE(event("Connection refused", {no, yes, unasked})->matches("port 5900"));
    EXPECT_EQ(no->asked, 1);
    EXPECT_EQ(yes->asked, 1);
    EXPECT_EQ(unasked->asked, 0);

    // The number is two levels down, in a detail of an event that is itself a detail. The search
    // for 5901 shows that the nested event doesn't simply match everything.
    const auto nested =
        event("Connection refused", {event("The rule", {make<EventLogTextDetailItem>("Port:", "5900")})});
    EXPECT_TRUE(nested->matches("5900"));
    EXPECT_FALSE(nested->matches("5901"));
    // The details of a match by the description are never asked.
    const auto spare = make<CountingDetail>(true);
    EXPECT_TRUE(event("Connection refused", {spare})->matches("refused"));
    EXPECT_EQ(spare->asked, 0);
}

TEST_F(EventLogSearch, FindsWhatTheEventSaysNowAfterItChanges) {
    const auto changing = make<BareEvent>();
    changing->shownDescription = "Definitions [h]updated[/h]";
    // This first search matters for the later ones: had the event kept a prepared text from it,
    // the old words would still be found after the change.
    EXPECT_TRUE(changing->matches("definitions updated"));
    changing->shownDescription = "Scan [h]finished[/h]";
    changing->shownCategory.text = "Scans";
    EXPECT_FALSE(changing->matches("definitions"));
    EXPECT_FALSE(changing->matches("updates"));
    EXPECT_TRUE(changing->matches("scan finished"));
    EXPECT_TRUE(changing->matches("scans"));
}

TEST_F(EventLogSearch, OnlyAnEventWithDetailsCanBeExpandedAndItStartsCollapsed) {
    // Without details there is no state at all, which is different from a state whose value is
    // false, as the event below has.
    EXPECT_FALSE(event("Definitions updated")->expanded());
    const auto withDetails =
        event("Scan finished", {make<EventLogTextDetailItem>("Files:", "120"), make<EventLogTextDetailItem>("", "")});
    ASSERT_TRUE(withDetails->expanded());
    EXPECT_FALSE(withDetails->expanded()->value());
}

TEST_F(EventLogSearch, AnEventThatSaysLittleGetsTheDefaults) {
    const auto bare = make<BareEvent>();
    EXPECT_TRUE(bare->details().empty());
    EXPECT_EQ(bare->severity(), NotificationSeverity::info);
    EXPECT_FALSE(bare->expanded());
    EXPECT_FALSE(bare->isHeader());
    EXPECT_TRUE(bare->matches("updates"));
}

TEST_F(EventLogSearch, TheBaseEventHasNoMenuOfItsOwn) {
    const auto base = make<EventLogItemBase>(EventLogItemBase::Contents{.description = "Plain"});
    // The statement runs in a child process that is expected to die with a message containing
    // "subclass", so the test itself goes on.
    EXPECT_DEATH(base->createContextMenu(reporting()), "subclass");
}

} // namespace
} // namespace orvane
