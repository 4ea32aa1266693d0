/*
 * Fills a made-up event log from a seeded number sequence, hands it out at once or through a
 * promise, and turns it into list rows with dates between them. `loadEvents` goes through
 * `events`, whose first call builds the list: it steps a timestamp back from now and lets
 * `makeEvent` draw the kind and the details of each event. The draws come from one shared
 * sequence, so a draw that is added, removed or moved changes the events after it. Later calls
 * return the kept list. `topItems` is static and works on the list that it is given.
 */
#include "examples/gallery/samples/host/SampleEventStore.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/features/eventlog/EventLogGenericRowView.h"
#include "Orvane/features/eventlog/EventLogTexts.h"
#include "examples/gallery/samples/host/SampleOutsideText.h"
#include "host/Halvex/eventlog/EventLogPathDetailItem.h"
#include "host/Halvex/eventlog/EventLogTextDetailItem.h"
#include "host/Halvex/eventlog/EventLogTwoColumnsDetailItem.h"
#include "platform/core/dates/Calendar.h"
#include "platform/core/text/StringFormat.h"

namespace orvane::gallery {
namespace {

using Severity = NotificationSeverity;
using Feature = ProductFeatureIdentifiers;

/// The same numbers for the same seed, unlike the environment's random source, so that the log stays put.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next() {
        // A linear congruential step. The unsigned product wraps at 2^64 by definition, so the
        // numbers don't depend on the platform. The low bits of such a state repeat after short
        // cycles, which is why the next line gives out the top 31 bits.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    // `values` must not be empty, as the remainder would then divide by zero. The result refers
    // into `values`, so it has to be copied before a temporary vector goes away.
    template <class T>
    const T& pick(const std::vector<T>& values) {
        return values[next() % values.size()];
    }

private:
    std::uint64_t state_;
};

// The length of a list decides what a draw picks: 7 gives 7 % 5 = 2, "zoë", but with a sixth name
// it would give 1, "mateo". An entry added to one of these lists therefore changes the log for the
// same count.
const std::vector<std::string> people{"anna", "mateo", "zoë", "björn", "amélie"};
const std::vector<std::string> files{"Résumé 2026.pdf",  "keygen-2.app",    "invoice_0412.docm", "Photos backup.zip",
                                     "setup-helper.pkg", "Café menu.pages", "crack.dmg",         "notes.txt"};
const std::vector<std::string> threats{"Trojan.MacOS.Agent", "Adware.Pirrit", "PUA.Bundler", "Exploit.PDF.Dropper",
                                       "Backdoor.Keydnap"};
const std::vector<std::string> sites{"phishing.example.net", "free-prizes.example.com", "bank-login.example.org",
                                     "tracker.example.io", "crypto-miner.example.ws"};
const std::vector<std::string> networks{"Café Lumière", "Airport Free Wi-Fi", "Home", "Hotel Guest", "Office 5G"};
const std::vector<std::string> applications{"Transmission", "Mail", "Safari", "Terminal", "Zoom"};

/// One picture for all the events of a kind.
class Icons {
public:
    Ref<NSImage> operator()(BRXVectorImage (*vector)()) {
        // `[]` puts in a null entry for a function that is new, and the reference lets the
        // assignment below fill that very entry. So `vector` is called on the first request, and
        // later events share the image.
        auto& image = made_[vector];
        if (!image)
            image = images::vector(vector());
        return image;
    }

private:
    std::map<BRXVectorImage (*)(), Ref<NSImage>> made_;
};

EventLogCategory category(std::string text, ProductFeatureIdentifiers feature) {
    return {std::move(text), feature};
}

std::string pathOf(Sequence& sequence) {
    return "/Users/" + sequence.pick(people) + "/Downloads/" + fromOutside(sequence.pick(files));
}

/// One event of the log, made from the sequence. Each kind shows other details.
SampleEvent::Contents makeEvent(Sequence& sequence, Icons& icon, Date timestamp) {
    // Kinds that set no severity, such as the updates, keep the default of `Contents`.
    SampleEvent::Contents event{.timestamp = timestamp};
    // Eight outcomes for seven cases and the default, which takes 7, so the kinds are about
    // equally frequent. A new case needs a larger divisor, or it takes the place of the default.
    switch (sequence.next() % 8) {
    case 0: {
        // `fromOutside` gets the bare name, before the `[h]` tags are put around it, so it never
        // sees the markup that belongs to the description.
        const std::string threat = fromOutside(sequence.pick(threats));
        const std::string path = pathOf(sequence);
        event.icon = icon(vectorImages::ic_24_malware);
        event.severity = Severity::critical;
        event.category = category("Real-time protection", Feature::antivirus);
        event.description = "[h]" + threat + "[/h] was moved to quarantine";
        // The gallery's own kinds of detail go in the columns, which take any kind that the factory knows.
        event.details = {
            make<EventLogTextDetailItem>("Threat:", threat, "Found by its behaviour, before it ran."),
            make<EventLogPathDetailItem>("File:", path),
            make<EventLogTwoColumnsDetailItem>(
                make<SampleSeverityDetail>("Severity", 1 + static_cast<int>(sequence.next() % 3)), nullptr)};
        break;
    }
    case 1: {
        // From 1000 to 90999. The duration below follows from it at 700 files a second, rounded
        // down, plus one, so it is never zero: 1000 files take 1000 / 700 + 1 = 2 s, and 90999
        // take 130 s.
        const auto files = static_cast<int>(sequence.next() % 90000 + 1000);
        event.icon = icon(vectorImages::ic_24_graph);
        event.severity = Severity::success;
        event.category = category("Scans", Feature::antivirus);
        const std::string count = localizedDecimal(files);
        event.description = "Quick scan finished: " + count + " files checked, nothing found";
        event.details = {make<EventLogTwoColumnsDetailItem>(
                             make<EventLogTextDetailItem>("Files:", count),
                             make<EventLogTextDetailItem>("Duration:", std::to_string(files / 700 + 1) + " s")),
                         make<EventLogTwoColumnsDetailItem>(make<EventLogTextDetailItem>("Threats:", "0"), nullptr)};
        break;
    }
    case 2: {
        const std::string version =
            "26.12." + std::to_string(sequence.next() % 28 + 1) + "." + std::to_string(sequence.next() % 9 + 1);
        event.icon = icon(vectorImages::ic_24_reload);
        event.category = category("Updates", Feature::antivirus);
        event.description = "Threat definitions updated to " + version;
        break;
    }
    case 3: {
        const bool enabled = sequence.next() % 2 == 0;
        // Plain `auto` copies the pair while the temporary vector still exists. With `auto&`, both
        // names would refer into a vector that is gone after this statement.
        const auto [component, feature] =
            sequence.pick(std::vector<std::pair<std::string, Feature>>{{"Firewall", Feature::firewall},
                                                                       {"Web protection", Feature::webShield},
                                                                       {"Real-time protection", Feature::antivirus}});
        event.icon = icon(vectorImages::ic_24_settings);
        event.severity = enabled ? Severity::success : Severity::warning;
        event.category = category("Protection state", feature);
        event.description = "[h]" + component + "[/h] was turned " + (enabled ? "on" : "off");
        event.details = {make<EventLogTextDetailItem>(EventLogTexts::component(), component),
                         make<EventLogTextDetailItem>(EventLogTexts::newState(),
                                                      enabled ? EventLogTexts::enabled() : EventLogTexts::disabled())};
        // A part that was turned off gets a third detail, the reason; one that was turned on keeps
        // two.
        if (!enabled) {
            event.details.emplace_back(make<EventLogTextDetailItem>(EventLogTexts::reason(), "Paused from the menu bar",
                                                                    "It turns on again after an hour."));
        }
        break;
    }
    case 4: {
        const std::string site = fromOutside(sequence.pick(sites));
        event.icon = icon(vectorImages::ic_24_website);
        event.severity = Severity::attention;
        event.category = category("Web protection", Feature::webShield);
        event.description = "Page blocked: [h]" + site + "[/h] pretended to be a bank";
        event.details = {
            make<EventLogTextDetailItem>("Address:", "https://" + site + "/login"),
            make<EventLogTwoColumnsDetailItem>(
                make<SampleNoteDetail>(vectorImages::ic_24_block(), "Nothing was sent to the page."), nullptr)};
        break;
    }
    case 5: {
        const std::string application = fromOutside(sequence.pick(applications));
        // From 1024 to 61023, so above the system ports and below the highest port number, 65535.
        const auto port = std::to_string(sequence.next() % 60000 + 1024);
        event.icon = icon(vectorImages::ic_24_lock_filled);
        event.severity = Severity::attention;
        event.category = category("Network Firewall", Feature::firewall);
        event.description = application + " was refused incoming connections on port " + port;
        // The rule that refused it is an event of its own, with details of its own.
        const auto rule = make<SampleEvent>(
            SampleEvent::Contents{.icon = icon(vectorImages::ic_24_settings),
                                  .category = category("Network Firewall", Feature::firewall),
                                  .description = "Rule: refuse unknown incoming connections",
                                  .timestamp = timestamp,
                                  .details = {make<EventLogTextDetailItem>("Created:", "When the firewall was set up"),
                                              make<EventLogPathDetailItem>("Program:", std::nullopt)}});
        // A `SampleEvent` is accepted as a detail item, so `rule` goes into the list like the
        // others. It has the timestamp of the outer event.
        event.details = {make<EventLogTwoColumnsDetailItem>(make<EventLogTextDetailItem>("Port:", port),
                                                            make<EventLogTextDetailItem>("Protocol:", "TCP")),
                         rule};
        break;
    }
    case 6: {
        const std::string network = fromOutside(sequence.pick(networks));
        event.icon = icon(vectorImages::ic_24_wifi_unknown);
        event.category = category("Trusted networks", Feature::vpn);
        event.description = "Joined [h]" + network + "[/h], which is not a trusted network";
        event.details = {make<EventLogTextDetailItem>("Network:", network, "Trust a network from the VPN settings.")};
        break;
    }
    default: {
        const std::string path = pathOf(sequence);
        event.icon = icon(vectorImages::ic_24_filetype_document);
        event.category = category("Real-time protection", Feature::antivirus);
        event.description = "Checked a new download, nothing found";
        event.details = {make<EventLogPathDetailItem>("File:", path)};
        break;
    }
    }
    return event;
}

} // namespace

SampleEventStore::SampleEventStore(Reporting reporting, int count, Behaviour behaviour)
    : reporting_(std::move(reporting)), count_(count), behaviour_(behaviour) {}

const std::vector<Ref<SampleEventProvider>>& SampleEventStore::events() {
    // A filled list is never built again, so the reference stays good as long as the store lives,
    // and the timestamps stay those of the first call. A count of zero leaves here too, since its
    // empty list would otherwise look unbuilt at each call.
    if (!events_.empty() || count_ == 0)
        return events_;
    // One delegate serves all the providers, so the factory and the column descriptors are made
    // once for the whole log.
    const auto delegate = make<SampleEventDelegate>(reporting_, std::make_shared<SampleDetailViewFactory>(),
                                                    EventLogGenericRowView::columnDescriptors());
    // The count is the seed, so another count gives another log, not a longer or shorter piece of
    // the same one.
    Sequence sequence(static_cast<std::uint64_t>(count_));
    Icons icons;
    // Two months back from now, newest first, a little closer together each day.
    const TimeInterval span = 61 * 24 * 3600.0;
    Date timestamp = Date::now();
    // The count must not be negative: as a size, -1 becomes a huge number that can't be reserved.
    events_.reserve(count_);
    for (int index = 0; index < count_; ++index) {
        // The factor runs from 0.5 to 1.499, so each step goes back in time and the order stays
        // newest first, while the steps average close to `span / count_`. With 61 events that
        // average is one day, and a step lies between 12 hours and just under 36.
        timestamp = timestamp - (span / count_) * (0.5 + (sequence.next() % 1000) / 1000.0);
        events_.push_back(
            make<SampleEventProvider>(make<SampleEvent>(makeEvent(sequence, icons, timestamp)), delegate));
    }
    return events_;
}

Ref<Promise<std::vector<Ref<SampleEventProvider>>>> SampleEventStore::loadEvents() {
    auto promise = make<Promise<std::vector<Ref<SampleEventProvider>>>>();
    // The behaviour is read once for each call, so a later `setBehaviour` leaves a load that is
    // under way as it was.
    switch (behaviour_) {
    case Behaviour::succeed: promise->fulfill(events()); break;
    case Behaviour::fail:
        promise->reject(NSError::withDescription("SampleEventStore", 1, "The event log could not be read."));
        break;
    case Behaviour::slow:
        // The list is built and copied now, not after the delay, so the block doesn't need the
        // store any more. Its own reference keeps the promise alive until then.
        DispatchQueue::main().asyncAfter(slowDelay, [promise, events = events()] { promise->fulfill(events); });
        break;
    }
    return promise;
}

std::vector<Ref<EventsTopItem>> SampleEventStore::topItems(const std::vector<Ref<SampleEventProvider>>& events,
                                                           const std::string& search, NarrowingSearch* narrowing) {
    const auto matches = [&](std::size_t index) { return events[index]->event()->matches(search); };
    // Positions in `events`, so that the search with `narrowing` and the plain one give the loop
    // below the same kind of result.
    std::vector<std::size_t> found;
    if (narrowing) {
        found = narrowing->filter(events.size(), search, matches);
    } else {
        for (std::size_t index = 0; index < events.size(); ++index) {
            if (matches(index))
                found.push_back(index);
        }
    }

    const Calendar calendar = Calendar::current();
    std::vector<Ref<EventsTopItem>> items;
    // The day of the last date row, and when it ends.
    std::optional<Date> day;
    Date end;
    for (const std::size_t index : found) {
        const auto& provider = events[index];
        const Date timestamp = provider->event()->timestamp();
        // A day includes its start and excludes its end: midnight on 10 March belongs to the 10th,
        // and one second earlier starts a row for the 9th. `!day` comes first because neither
        // limit is set before the first event. Events out of order would give a day more than one
        // row.
        if (!day || timestamp < *day || timestamp >= end) {
            day = calendar.startOfDay(timestamp);
            // The calendar finds the next midnight, as a day on which the clocks change doesn't
            // have 24 hours.
            end = calendar.dateByAdding(Calendar::Component::day, 1, *day);
            items.push_back(EventsTopItem::header(*day));
        }
        items.push_back(EventsTopItem::item(provider));
    }
    return items;
}

} // namespace orvane::gallery
