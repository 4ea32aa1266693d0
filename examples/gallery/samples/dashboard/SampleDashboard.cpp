/*
 * Holds the sample features that dashboard screens can show, as one fixed table. Each entry
 * carries everything about its feature: the card's texts and icon, two rows of details, and the
 * content of its introduction. The figures in the texts are plain words and are not worked out
 * from anything.
 */
#include "examples/gallery/samples/dashboard/SampleDashboard.h"

#include "Orvane/artwork/Icons.h"

namespace orvane::gallery {

// Hands out the same table on every call, by reference and without a copy. The table is never
// changed and lives until the program ends, so callers may keep references to its entries. As a
// function it can also be called while other files are still setting up their globals.
const std::vector<DashboardSample>& dashboardSamples() {
    using enum ProductFeatureIdentifiers;
    // Built on the first call, which C++ guarantees to happen once even with several threads. The
    // designated initializers must follow the order in which DashboardSample declares its fields,
    // and a field that is left out keeps its default. Only the firewall sets needsAttention, in
    // line with its row that says it is paused, and only the firewall and the VPN set
    // settingsRoute, both to the same route. The checklists differ in length, four lines for the
    // first entry and three for the others, so a layout must not count on a fixed number.
    static const std::vector<DashboardSample> features{
        {
            .id = webShield,
            .name = "Web Shield",
            .reportingName = "WebShield",
            .route = "protection/web",
            .summary = "Blocks dangerous websites and downloads before they reach you.",
            .icon = vectorImages::ic_24_website(),
            .rows = {{vectorImages::ic_24_time(), "Always on", "Checks as you go, without slowing you down."},
                     {vectorImages::ic_24_graph(), "1,284 checks this week", "Nothing harmful got through."}},
            .introSubtitle = "It checks every website before it opens, so that harmful pages never load.",
            .introChecklist = {"Blocks phishing and scam sites", "Checks files as they download",
                               "Warns you of fake shops", "Works in every browser"},
            .introIllustration = "message-shield",
        },
        {
            .id = firewall,
            .name = "Firewall",
            .reportingName = "Firewall",
            .route = "protection/firewall",
            .summary = "Watches the connections of every application and stops the ones you have not allowed.",
            .icon = vectorImages::ic_24_block(),
            .needsAttention = true,
            .rows = {{vectorImages::ic_24_time(), "Paused 15 minutes ago",
                      "Connections are not checked until it starts again."},
                     {vectorImages::ic_24_graph(), "38 connections stopped this week",
                      "Most of them came from the internet."}},
            .introSubtitle = "It decides which applications may reach the network, and from where.",
            .introChecklist = {"Stops connections you have not allowed", "Hides this computer on public Wi-Fi",
                               "Asks before a new application goes online"},
            .introIllustration = "promo-shield",
            .settingsRoute = sampleRoutes::trustedNetworks,
        },
        {
            .id = vpn,
            .name = "VPN",
            .reportingName = "Vpn",
            .route = "privacy/vpn",
            .summary = "Hides your address and encrypts what you send on public networks.",
            .icon = vectorImages::ic_24_vpn_protection(),
            .rows = {{vectorImages::ic_24_time(), "Last connected yesterday", "For 2 hours, on the Wi-Fi of a café."},
                     {vectorImages::ic_24_graph(), "3.2 GB encrypted this month", "Through servers in 4 countries."}},
            .introSubtitle =
                "It sends your traffic through an encrypted tunnel, so that nobody on the network can read it.",
            .introChecklist = {"Encrypts everything you send", "Hides your address from websites",
                               "Connects by itself on unknown networks"},
            .introIllustration = "promo-vpn",
            .settingsRoute = sampleRoutes::trustedNetworks,
        },
        {
            .id = passwords,
            .name = "Password Guard",
            .reportingName = "PasswordGuard",
            .route = "privacy/passwords",
            .summary = "Tells you when a password of yours turns up in a leak.",
            .icon = vectorImages::ic_24_lock_filled(),
            .rows = {{vectorImages::ic_24_time(), "Last checked this morning", "Against every leak known so far."},
                     {vectorImages::ic_24_graph(), "12 accounts watched", "None of them turned up in a new leak."}},
            .introSubtitle = "It looks for your accounts in known leaks and tells you which passwords to change.",
            .introChecklist = {"Checks your accounts against new leaks", "Tells you which passwords to change",
                               "Never sends a password itself"},
            .introIllustration = "promo-privacy",
        },
    };
    // The entries come in the order written above: web shield, firewall, VPN, passwords.
    return features;
}

} // namespace orvane::gallery
