/*
 * Keeps the list of pages, sorted by name and without duplicates, that lookups and the navigator's
 * slide directions rest on.
 */
#include "examples/gallery/shell/GalleryPage.h"

#include <algorithm>
#include <cctype>

namespace orvane::gallery {
namespace {

// Built on first use, so a page registered during static initialisation finds the list ready.
std::vector<PageEntry>& pages() {
    static std::vector<PageEntry> registered;
    return registered;
}

} // namespace

std::string titleFromName(std::string_view name) {
    // "dashboard/home" becomes "Home". Without a slash, npos + 1 wraps to 0 and the whole name is
    // kept.
    std::string title(name.substr(name.find('/') + 1));
    std::ranges::replace(title, '-', ' ');
    if (!title.empty())
        title.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(title.front())));
    return title;
}

const std::vector<PageEntry>& allPages() {
    return pages();
}

// The pointer holds only until the next registerPage, whose insertion may move the entries.
const PageEntry* findPage(std::string_view name) {
    const auto found = std::ranges::find(pages(), name, &PageEntry::name);
    return found == pages().end() ? nullptr : &*found;
}

const PageEntry& homePage() {
    const PageEntry* home = findPage("dashboard/home");
    if (!home)
        fatalError("The gallery has no dashboard");
    return *home;
}

void registerPage(PageEntry entry) {
    if (findPage(entry.name))
        fatalError("Two pages are named " + entry.name);
    // Inserting at the upper bound keeps the list sorted.
    const auto place = std::ranges::upper_bound(pages(), entry.name, {}, &PageEntry::name);
    pages().insert(place, std::move(entry));
}

} // namespace orvane::gallery
